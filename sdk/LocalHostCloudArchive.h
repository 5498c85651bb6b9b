#pragma once
#include <map>
#include <optional>
#include <string>

#include "sdk/DataItem.h"

namespace Pelmo {

// The cloud archive by key. Stored as one JSON object with a member per key:
// {"key":{"Key":"key","Version":1,"Content":"..."}}.
class LocalHostCloudArchive {
public:
    std::map<std::string, DataItem> Data;

    std::string ToJson() const;
    // Nothing for a blank text, one that does not parse or is not of that
    // shape.
    static std::optional<LocalHostCloudArchive> FromJson(const std::string& text);
};

} // namespace Pelmo
