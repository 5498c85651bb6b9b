/*
 * Loads the platform ids once, on the first Get, and shares that one constant object for the rest
 * of the process. A missing resource, text that is not JSON or a root that is not an object
 * returns the defaults of -1.
 */
#include "sdk/TavikChannels.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

#include "engine/assets/Resources.h"

namespace Pelmo {

const TavikChannels& TavikChannels::Get() {
    static const TavikChannels channels = [] {
        TavikChannels c;
        auto text = engine::Resources::LoadText("PelmoVornTool/TavikChannels");
        if (!text) return c;
        auto parsed = engine::JsonReader::Parse(*text);
        if (!parsed || !parsed->is_object()) return c;
        const nlohmann::json& j = *parsed;
        // Type and range are tested before the narrowing cast, so a text such as "12" or a number
        // such as 3000000000 leaves the member at -1.
        auto read = [&](const char* key, int& out) {
            if (auto it = j.find(key); it != j.end() && it->is_number_integer() && it->get<std::int64_t>() >= INT_MIN &&
                                       it->get<std::int64_t>() <= INT_MAX)
                out = static_cast<int>(it->get<std::int64_t>());
        };
        read("ByteDanceChannelID", c.ByteDanceChannelID);
        read("WechatChannelID", c.WechatChannelID);
        read("OppoChannelID", c.OppoChannelID);
        read("VivoChannelID", c.VivoChannelID);
        return c;
    }();
    return channels;
}

int TavikChannels::GetChannelID() {
    // None of the mini-game platforms is this build's channel.
    (void)Get();
    return -1;
}

} // namespace Pelmo
