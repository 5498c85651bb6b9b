#pragma once
#include <cstdint>
#include <string>

namespace Pelmo {

// One archive entry as read; a missing key reads as version 0 and "".
struct CloudArchiveGetDateResult {
    std::string Key;
    std::int64_t Version = 0;
    std::string Content;
};

} // namespace Pelmo
