/*
 * Makes the simulated user name on first request and stores it, so later calls return the same
 * text; a name already set is kept.
 */
#include "sdk/SdkPreference.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/host/Host.h"

namespace Pelmo {

const std::string& SdkPreference::GetTavikApiUserName() {
    if (!TavikApiUserName.empty()) return TavikApiUserName;
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The pattern's "ssss" writes the seconds twice.
    char stamp[64];
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024, 07:08:09 gives 2024030507080909.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, utc.tm_sec);
    TavikApiUserName = "test_dev_" + engine::Host::DeviceUniqueIdentifier() + "_" + stamp;
    return TavikApiUserName;
}

} // namespace Pelmo
