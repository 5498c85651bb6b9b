/*
 * Converts the archive map to JSON text and back. Reading is all or nothing: one malformed entry
 * rejects the whole text.
 */
#include "sdk/LocalHostCloudArchive.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace Pelmo {

std::string LocalHostCloudArchive::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, item] : Data)
        j[key] = nlohmann::ordered_json{{"Key", item.Key}, {"Version", item.Version}, {"Content", item.Content}};
    // dump throws on strings that are not valid UTF-8, so entries have to be checked before they
    // enter Data.
    return j.dump();
}

std::optional<LocalHostCloudArchive> LocalHostCloudArchive::FromJson(const std::string& text) {
    auto j = engine::JsonReader::Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    LocalHostCloudArchive archive;
    for (const auto& [key, value] : j->items()) {
        if (!value.is_object()) return std::nullopt;
        auto k = value.find("Key");
        auto v = value.find("Version");
        auto c = value.find("Content");
        // The type tests come before the get calls, which would throw on a mismatch. Version has
        // to be a JSON integer: 1 passes, 1.0 and "1" do not.
        if (k == value.end() || !k->is_string() || v == value.end() || !v->is_number_integer() || c == value.end() ||
            !c->is_string())
            return std::nullopt;
        archive.Data[key] = DataItem{k->get<std::string>(), v->get<std::int64_t>(), c->get<std::string>()};
    }
    return archive;
}

} // namespace Pelmo
