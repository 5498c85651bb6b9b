/*
 * Reads the cache size from a platform reply and passes it to Complete.
 */
#include "sdk/GetCacheSizeResultHandler.h"

#include <nlohmann/json.hpp>

namespace Pelmo {

void GetCacheSizeResultHandler::OnExecute(const std::string& data) {
    auto complete = std::exchange(Complete, nullptr);
    if (!complete) return;
    ResultData result;
    auto j = nlohmann::json::parse(data, nullptr, /*allow_exceptions=*/false);
    // Unreadable text or a missing or non-integer Size reports 0.
    if (j.is_object() && j.contains("Size") && j["Size"].is_number_integer()) result.Size = j["Size"].get<std::int64_t>();
    complete(result.Size);
}

} // namespace Pelmo
