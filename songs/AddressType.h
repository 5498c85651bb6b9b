#pragma once
#include <cstdint>

// Where a song asset comes from.
enum class AddressType : std::int32_t {
    Http = 0,  // the web, kept in a cache file once downloaded
    Local = 1, // the local content pack of the region, by content key
};
