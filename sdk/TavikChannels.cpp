/*
 * Reads the platform ids once from a packaged JSON resource into one shared constant object; an id
 * that cannot be read keeps its default.
 */
#include "sdk/TavikChannels.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace Pelmo {

const TavikChannels& TavikChannels::Get() {
    static const TavikChannels channels = [] {
        TavikChannels c;
        auto text = engine::Resources::LoadText("PelmoVornTool/TavikChannels");
        if (!text) return c;
        auto j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        // With exceptions off, malformed text parses to a discarded value, which is not an object
        // either, so this one test covers both cases.
        if (!j.is_object()) return c;
        auto read = [&](const char* key, int& out) {
            // Only whole numbers count: 12 is taken, "12" and 12.5 are ignored.
            if (auto it = j.find(key); it != j.end() && it->is_number_integer()) out = it->get<int>();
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
