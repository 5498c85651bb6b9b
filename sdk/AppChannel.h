#pragma once

namespace Pelmo {

// Distribution channels the SDK layer is written for; this build is Google.
enum class AppChannel {
    Tesk = 1,
    Google = 2,
    IOSInland = 3,
    IOSOverseas = 4,
    ByteDanceMiniGame = 5,
    Test = 6,
    WeChat = 7,
    ByteDanceMiniGameIOS = 8,
    OppoMini = 9,
    VivoMini = 10,
};

} // namespace Pelmo
