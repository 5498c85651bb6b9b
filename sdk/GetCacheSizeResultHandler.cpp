/*
 * Takes an integer out of the platform's JSON reply and hands it to the stored callback, or 0 when
 * the reply has another shape.
 */
#include "sdk/GetCacheSizeResultHandler.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace Pelmo {

void GetCacheSizeResultHandler::OnExecute(const std::string& data) {
    // Emptied before the call, so a second reply, even one arriving while complete runs, finds
    // nothing to call.
    auto complete = std::exchange(Complete, nullptr);
    if (!complete) return;
    ResultData result;
    auto j = engine::JsonReader::Parse(data);
    if (j && j->is_object())
        if (auto size = j->find("Size"); size != j->end() && size->is_number_integer()) result.Size = size->get<std::int64_t>();
    complete(result.Size);
}

} // namespace Pelmo
