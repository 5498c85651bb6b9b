#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

// One song of the catalogue, as the catalogue text holds it: every field is
// text, and a member absent from the text stays empty.
class MusicItem {
public:
    std::string musicId; // five characters; the first two are the region label
    std::string orderNumber;
    std::string musicName;
    std::string singerName;
    std::string coverFile;
    std::string style;
    std::string musicFile;
    std::string unlockType; // "coin", "video", "Free", "coin,video"...
    std::string unlockCost; // coins, integer text
    std::string ex_show;    // any non-blank text hides the song
    std::string ex_listen;  // preview start, milliseconds
    std::string ex_level;   // "", "hard" or "superhard"
    std::string ex_tag1_genre;
    std::string ex_tag2_speed;
    std::string ex_tag3_scene;
    std::string ex_tag4_mood;
    std::string ex_tag5_language;
    std::string ex_ItemId;
    std::string ex_copyright;
    std::string ex_newjson;
    std::string json_qbtr; // beat-map file: name or path

    // 0 "coin", 1 "video", 2 anything else (exact comparison).
    int UnlockType() const;
    // unlockCost as a 32-bit integer; 0 when it is missing or not a whole
    // number in range, so a damaged record never fails the song row.
    int UnlockCost() const;

    // Reads the members named after the fields. Numbers and booleans are
    // taken as their text so that a hand-edited catalogue still reads; null
    // and absent members leave the field empty.
    static MusicItem FromJson(const nlohmann::json& record);

    bool operator==(const MusicItem&) const = default;
};
