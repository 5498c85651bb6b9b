#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Pelmo {

struct ArchiveKeyInfo {
    std::string key;
    std::int64_t version = 0;
    bool operator==(const ArchiveKeyInfo&) const = default;
};

// Every key of the archive with its version.
struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;
};

} // namespace Pelmo
