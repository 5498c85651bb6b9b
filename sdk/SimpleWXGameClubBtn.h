#pragma once

namespace Pelmo {

// The club button of a mini-game channel; on this channel it does nothing.
class SimpleWXGameClubBtn {
public:
    void Show() {}
    void Hide() {}
    void Destroy() {}
    void SetShareStyle() {}
};

} // namespace Pelmo
