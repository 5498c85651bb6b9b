#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace Pelmo {

// A reply of a mini-game channel for one session: the reply read from JSON
// and the callback that takes it.
template <typename T>
struct SessionCallBackResult {
    std::int64_t Session = 0;
    T Rsp{};
    std::function<void(const T&)> onExecute;

    // False (and Rsp unchanged) when the text is not JSON of that shape.
    bool Parser(const std::string& json) {
        auto j = engine::JsonReader::Parse(json);
        if (!j) return false;
        try {
            Rsp = j->get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
    void Execute() {
        if (onExecute) onExecute(Rsp);
    }
};

} // namespace Pelmo
