#pragma once
#include <string>

#include "songs/AddressType.h"

class MusicItem;

// Where a catalogue song's beat map lives (see MusicClipInfo). The web
// address comes from the WebUrlPath row of the song id's region prefix.
class MusicJsonInfo {
public:
    static constexpr const char* kCacheFolder = "Download/json";

    MusicJsonInfo() = default;
    explicit MusicJsonInfo(const MusicItem& item);

    std::string MusicId;
    ::AddressType AddressType = ::AddressType::Http;
    std::string HttpPath;  // web address (Http)
    std::string CachePath; // cache file (Http)
    std::string LocalPath; // content key (Local)

    // The address of the record's kind is not blank.
    bool UrlIsValid() const;
};
