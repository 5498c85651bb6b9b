#pragma once

namespace Pelmo {

// Channel identifiers of the mini-game platforms, from the packaged
// resource "PelmoVornTool/TavikChannels" ({"ByteDanceChannelID": n, ...});
// each is -1 when absent.
class TavikChannels {
public:
    int ByteDanceChannelID = -1;
    int WechatChannelID = -1;
    int OppoChannelID = -1;
    int VivoChannelID = -1;

    // Loaded on first use.
    static const TavikChannels& Get();
    // The id of the running channel: -1 on this one.
    static int GetChannelID();
};

} // namespace Pelmo
