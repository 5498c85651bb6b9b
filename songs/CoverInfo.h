#pragma once
#include <string>

#include "songs/AddressType.h"

class MusicItem;

// Where a catalogue song's cover picture lives (see MusicClipInfo).
class CoverInfo {
public:
    static constexpr const char* kCacheFolder = "Download/fm";

    CoverInfo() = default;
    explicit CoverInfo(const MusicItem& item);

    std::string MusicId;
    ::AddressType AddressType = ::AddressType::Http;
    std::string HttpPath;        // web address (Http)
    std::string CachePath;       // cache file (Http)
    std::string AddressablePath; // content key (Local)
};
