#pragma once
#include <string>

#include "songs/MusicItem.h"

// The built-in song a new player starts with; it lives in the application
// package, not in the catalogue.
class FreeMidiInfo {
public:
    // One record for the process, filled by InitInfo.
    static MusicItem tuijInfo;

    static constexpr const char* kTitle = "First Steps";
    static constexpr const char* kSinger = "Beatlane Studio";

    // A three-character number N names "EN" + N with its files under
    // "FreeMidi/" and "musicjson/"; anything else is the id itself with
    // every file under "FreeMidi/".
    static void InitInfo(const std::string& number);
};
