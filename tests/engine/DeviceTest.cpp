/*
 * Checks how locale strings and environment variables become language, country and network
 * answers, and how vibration calls are counted. The tests change the process environment through a
 * guard, ask Device again after each change, and leave the restoring to the guard's destructor.
 * The network test walks down an order of precedence: an override first, then the offline variable
 * or setting, then whatever the machine reports. The last test restarts the engine to show that
 * neither the count nor an override outlives a run.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <optional>

#include "engine/core/Settings.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Device;
using engine::NetworkReachability;

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        // Saves on the first Set of a name only. A test may set LC_ALL three times, and the
        // destructor must still restore the value from before the test, not one of the test's own.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // An empty optional means the variable did not exist, which differs from existing with
            // an empty value. The text is copied because a later setenv may invalidate the pointer
            // from getenv.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class DeviceTest : public testsupport::EngineTest {};

TEST_F(DeviceTest, LanguageAndCountryOfLocales) {
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
    };
    // Chinese is split by script or region: CN, SG and Hans are simplified, TW, HK and Hant
    // traditional, and a bare zh stays undecided. Encoding and modifier are dropped, so
    // pt_BR.UTF-8@x gives BR. An unknown language keeps its country, as xx_YY shows.
    const Case cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified", "CN"}, {"zh_SG", "ChineseSimplified", "SG"},
        {"zh-Hans", "ChineseSimplified", ""},       {"zh_Hant_HK", "ChineseTraditional", "HK"},
        {"zh_TW.UTF-8", "ChineseTraditional", "TW"}, {"zh_HK.Big5", "ChineseTraditional", "HK"},
        {"zh", "Chinese", ""},                      {"en_US.UTF-8", "English", "US"},
        {"pt_BR.UTF-8@x", "Portuguese", "BR"},       {"es_419", "Spanish", "419"},
        {"fr_FR", "French", "FR"},                  {"de_DE.UTF-8", "German", "DE"},
        {"ja_JP.eucJP", "Japanese", "JP"},           {"ko_KR", "Korean", "KR"},
        {"ru_RU", "Russian", "RU"},                 {"th_TH", "Thai", "TH"},
        {"vi_VN", "Vietnamese", "VN"},               {"id_ID", "Indonesian", "ID"},
        {"in_ID", "Indonesian", "ID"},               {"ar_EG", "Arabic", "EG"},
        {"C", "English", ""},                       {"POSIX", "English", ""},
        {"C.UTF-8", "English", ""},                 {"", "English", ""},
        {"xx_YY", "Unknown", "YY"},                 {"tlh", "Unknown", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.language);
        EXPECT_EQ(Device::CountryOfLocale(c.locale), c.country);
    }
}

TEST_F(DeviceTest, SystemLanguageTakesTheFirstNonEmptyLocaleVariable) {
    EnvGuard env;
    // An empty LC_ALL counts as unset, so the lookup moves on to LC_MESSAGES.
    env.Set("LC_ALL", "");
    env.Set("LC_MESSAGES", "zh_TW.UTF-8");
    env.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Device::SystemLanguage(), "ChineseTraditional");
    EXPECT_EQ(Device::Country(), "TW");

    env.Set("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(Device::SystemLanguage(), "Japanese");

    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    EXPECT_EQ(Device::SystemLanguage(), "French");
    EXPECT_EQ(Device::Country(), "FR");

    // With none of the three variables set, the answers match those for the C locale.
    env.Set("LANG", nullptr);
    EXPECT_EQ(Device::SystemLanguage(), "English");
    EXPECT_EQ(Device::Country(), "");
}

TEST_F(DeviceTest, ReachabilityOverridesAndOfflineSwitches) {
    EnvGuard env;
    env.Set("BEATLANE_OFFLINE", nullptr);
    Device::OverrideReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);

    env.Set("BEATLANE_OFFLINE", "1");
    EXPECT_EQ(Device::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork) << "the override wins";
    // The variable was masked until now; clearing the override lets it decide.
    Device::ClearReachabilityOverride();
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);

    // Removing the variable first proves that the setting alone is enough to go offline.
    env.Set("BEATLANE_OFFLINE", nullptr);
    engine::Settings::SetForTest("offline", true);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);

    // Whatever the machine has, the answer is one of the two desktop values.
    engine::Settings::SetForTest("offline", false);
    auto real = Device::Reachability();
    EXPECT_TRUE(real == NetworkReachability::NotReachable || real == NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(DeviceTest, VibrationIsCountedAndShutdownClearsTheDeviceState) {
    EXPECT_FALSE(Device::SupportsHaptics());
    // Calls are counted even where haptics are not supported.
    Device::Vibrate(50, 100);
    Device::Vibrate(20, 255);
    EXPECT_EQ(Device::VibrationCount(), 2);
    Device::OverrideReachability(NetworkReachability::NotReachable);

    Restart();
    EXPECT_EQ(Device::VibrationCount(), 0);
    EnvGuard env;
    // Going offline fixes the expected answer. Without it, a machine with a network could report
    // the same value as the override, and a surviving override would go unnoticed.
    env.Set("BEATLANE_OFFLINE", "1");
    Device::OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Restart();
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable) << "override survived a shutdown";
}

} // namespace
