#pragma once
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Facts about the device the game runs on.
class Device {
public:
    // The system language as the game's engine names it: "English",
    // "ChineseSimplified", "ChineseTraditional", "Japanese" ... from the
    // locale variables (the first non-empty of LC_ALL, LC_MESSAGES, LANG);
    // "English" when unset or "C"/"POSIX", "Unknown" for a language the table
    // does not know.
    static std::string SystemLanguage();
    // The locale's country in upper case ("US" for en_US.UTF-8), "" when none.
    static std::string Country();

    // The name for a locale text such as "zh_TW.UTF-8" or "pt-BR".
    static std::string LanguageOfLocale(const std::string& locale);
    static std::string CountryOfLocale(const std::string& locale);

    // The override when set; NotReachable when the environment variable
    // BEATLANE_OFFLINE is "1" or the setting "offline" is true; otherwise
    // ReachableViaLocalAreaNetwork when a network interface other than
    // loopback is up and has an address.
    static NetworkReachability Reachability();
    // Tests and the host settings can pin the answer.
    static void OverrideReachability(NetworkReachability value);
    static void ClearReachabilityOverride();

    // A desktop has no vibration motor: no haptics, and Vibrate only counts.
    static bool SupportsHaptics();
    static void Vibrate(long milliseconds, int amplitude);
    static int VibrationCount();

    // Clears the override and the vibration count (run by Engine::Shutdown).
    static void Reset();
};

} // namespace engine
