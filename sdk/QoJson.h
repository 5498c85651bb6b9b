#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace Pelmo {

// Records to JSON text and back, over the JSON library.
class QoJson {
public:
    template <typename T>
    static std::string ToJson(const T& value) {
        return nlohmann::json(value).dump();
    }
    // Nothing when the text is not JSON of that shape.
    template <typename T>
    static std::optional<T> FromJson(const std::string& text) {
        auto j = engine::JsonReader::Parse(text);
        if (!j) return std::nullopt;
        try {
            return j->get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
};

// A JSON object as a map of its members.
class QoJsonObject : public std::map<std::string, nlohmann::json> {
public:
    std::string ToJson() const { return nlohmann::json(static_cast<const std::map<std::string, nlohmann::json>&>(*this)).dump(); }
    // An empty object for a text that is not a JSON object.
    static QoJsonObject FromJson(const std::string& text) {
        QoJsonObject out;
        auto j = engine::JsonReader::Parse(text);
        if (j && j->is_object())
            for (auto& [key, value] : j->items()) out[key] = value;
        return out;
    }
};

} // namespace Pelmo
