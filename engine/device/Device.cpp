/*
 * Answers questions about language, country, network and vibration from environment variables, the
 * interface list and a small static state. Locale text goes through one parser, which normalises
 * the case of its parts so that they can be compared with fixed codes and looked up in a table.
 * Reachability tries a pinned value, then the offline switches, then the real interfaces, and
 * stops at the first that decides.
 */
#include "engine/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {

struct State {
    std::optional<NetworkReachability> reachability;
    int vibrations = 0;
};

State& S() {
    static State state;
    static const ShutdownHook hook([] { Device::Reset(); });
    return state;
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// True for an empty string as well, so Parse tests the length first.
bool AllAlpha(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}
bool AllDigit(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "zh_Hant_TW.UTF-8@euro" -> language "zh", script "hant", territory "TW".
struct Locale {
    std::string language, script, territory;
};

Locale Parse(const std::string& text) {
    std::string core = text.substr(0, text.find_first_of(".@"));
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at either separator, so "pt-BR" and "pt_BR" both give "pt" and "BR". Even empty text
    // pushes one part, which keeps parts[0] valid below.
    for (;;) {
        size_t sep = core.find_first_of("_-", start);
        parts.push_back(core.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    Locale l;
    l.language = Lower(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        // Parts after the language are recognised by shape, not position: four letters are a
        // script, two letters or three digits a territory. Other shapes are ignored, and a later
        // match replaces an earlier one.
        if (p.size() == 4 && AllAlpha(p)) l.script = Lower(p);
        else if ((p.size() == 2 && AllAlpha(p)) || (p.size() == 3 && AllDigit(p))) l.territory = Upper(p);
    }
    return l;
}

std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // An empty variable counts as unset, so the search moves on to the next name.
        if (v && *v) return v;
    }
    return "";
}

// Keys are lower case to match what Parse returns. Some languages have two codes, such as "he" and
// "iw" for Hebrew. Chinese is absent because LanguageOfLocale settles it before looking here.
const std::map<std::string, std::string>& Languages() {
    static const std::map<std::string, std::string> table = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
        {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},     {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},    {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
        {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
        {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
        {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    return table;
}

bool HasUpInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, which must be skipped before its
        // family is read.
        if (!a->ifa_addr) continue;
        if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) found = true;
    }
    // The loop ends through its condition instead of returning early, so the list is freed whether
    // or not a match was found.
    freeifaddrs(list);
    return found;
}

} // namespace

std::string Device::LanguageOfLocale(const std::string& locale) {
    Locale l = Parse(locale);
    // "C.UTF-8" arrives here as "c", since Parse has cut the encoding and lowered the case.
    if (l.language.empty() || l.language == "c" || l.language == "posix") return "English";
    if (l.language == "zh") {
        // The script outranks the territory: "zh_Hant_CN" is traditional, "zh_CN" simplified, and
        // a bare "zh" plain "Chinese".
        if (l.script == "hans") return "ChineseSimplified";
        if (l.script == "hant") return "ChineseTraditional";
        if (l.territory == "CN" || l.territory == "SG") return "ChineseSimplified";
        if (l.territory == "TW" || l.territory == "HK" || l.territory == "MO") return "ChineseTraditional";
        return "Chinese";
    }
    auto it = Languages().find(l.language);
    return it == Languages().end() ? "Unknown" : it->second;
}

std::string Device::CountryOfLocale(const std::string& locale) { return Parse(locale).territory; }

std::string Device::SystemLanguage() { return LanguageOfLocale(LocaleFromEnvironment()); }

std::string Device::Country() { return CountryOfLocale(LocaleFromEnvironment()); }

NetworkReachability Device::Reachability() {
    State& s = S();
    // A pinned value wins even over the offline switches.
    if (s.reachability) return *s.reachability;
    const char* offline = std::getenv("BEATLANE_OFFLINE");
    if ((offline && std::string(offline) == "1") || Settings::GetBool("offline", false))
        return NetworkReachability::NotReachable;
    return HasUpInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Device::OverrideReachability(NetworkReachability value) { S().reachability = value; }

void Device::ClearReachabilityOverride() { S().reachability.reset(); }

bool Device::SupportsHaptics() { return false; }

void Device::Vibrate(long milliseconds, int amplitude) { ++S().vibrations; }

int Device::VibrationCount() { return S().vibrations; }

void Device::Reset() {
    State& s = S();
    s.reachability.reset();
    s.vibrations = 0;
}

} // namespace engine
