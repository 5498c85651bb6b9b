#pragma once
#include <cstdint>
#include <string>

namespace Pelmo {

// One entry of the cloud archive.
struct DataItem {
    std::string Key;
    std::int64_t Version = 1; // at least 1
    std::string Content;
    bool operator==(const DataItem&) const = default;
};

} // namespace Pelmo
