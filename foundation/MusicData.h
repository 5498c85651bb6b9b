#pragma once
#include <functional>
#include <string>

// What the foundation reads and writes of the song catalogue, which sits a
// layer above (songs/MusicCenter): the songs fill these calls. Each reaches the
// catalogue as MusicCenter::Instance() does. Unfilled, there is no song: the
// name is empty and nothing is recorded.
class MusicData {
public:
    struct Calls {
        // The name of the song being loaded or played.
        std::function<std::string()> currentSongName;
        // Appends each catalogue song's identifier to its name (a test tool).
        std::function<void()> appendIdsToNames;
        // Records the real time at which the audio of the song with this
        // identifier was last used.
        std::function<void(const std::string& musicId, float realtime)> noteClipUse;
    };
    static void Fill(Calls calls);

    static std::string CurrentSongName();
    static void AppendIdsToNames();
    static void NoteClipUse(const std::string& musicId, float realtime);
};
