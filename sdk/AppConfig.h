#pragma once
#include "sdk/AppChannel.h"
#include "sdk/BuildType.h"

namespace Pelmo {

// The build's constants. SDK_ON is a variable only so that tests can build
// the facade with the native SDK switched off (set it before the facade is
// made); Engine::Shutdown puts it back to true.
struct AppConfig {
    static constexpr AppChannel CHANNEL = AppChannel::Google;
    static inline bool SDK_ON = true;
    static constexpr const char* VERSION = "1.6.0";
    static constexpr BuildType BUILD_TYPE = BuildType::Release;
    static constexpr const char* BUILD_DATE_TIME = "230726";
};

} // namespace Pelmo
