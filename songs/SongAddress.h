#pragma once
#include <string>

#include "songs/AddressType.h"

// Where one song asset lives: a web address with its cache file (Http), or a
// content key of the local pack (Local). Only the fields of its kind are
// filled; a blank address fails every request for it.
struct SongAddress {
    ::AddressType type = ::AddressType::Http;
    std::string httpPath;
    std::string cachePath;
    std::string contentKey;
};
