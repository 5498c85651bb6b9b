#pragma once
#include <string>

#include "songs/AddressType.h"

class MusicItem;

// Where a catalogue song's audio lives. Only the fields of its address kind
// are filled; a record whose file name is refused has neither, and every
// request for it fails.
class MusicClipInfo {
public:
    static constexpr const char* kCacheFolder = "Download/bgm";

    MusicClipInfo() = default;
    explicit MusicClipInfo(const MusicItem& item);

    std::string MusicId;
    ::AddressType AddressType = ::AddressType::Http;
    std::string HttpPath;        // web address (Http)
    std::string CachePath;       // cache file (Http)
    std::string AddressablePath; // content key (Local)
    float ListenTimeOffset = 0;  // preview start, seconds

    // `ex_listen` (milliseconds as decimal text) in seconds; 0 when it is
    // absent or not a number.
    static float ListenOffsetOf(const std::string& exListen);
};
