/*
 * Chooses the interface language and answers text lookups in it. Init passes the saved or device
 * language to SetLanguageType, which stores it and runs the registered callbacks. GetValue reads
 * the language table and throws when a text is missing; GetValueToKey wraps it and falls back to
 * the key or id.
 */
#include "foundation/LanguageManager.h"

#include <sstream>
#include <stdexcept>

#include "engine/device/Device.h"
#include "foundation/ConfigCenter.h"
#include "foundation/tables/TableHelper.h"

using Norvane::Excel2Json::Export::TableHelper;

void LanguageManager::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    systemLanguage = GetSysytemLanguage();
    ConfigCenter* config = ConfigCenter::Instance();
    std::string name = config ? config->GetUserLanguage() : "NoSet";
    // Also reached without a ConfigCenter; the device's language is then used but not saved.
    if (name == "NoSet") {
        name = systemLanguage;
        if (config) config->SetUserLanguage(name);
    }
    EnumLanguageType language = EnumLanguageType::English;
    if (name == "Chinese" || name == "ChineseSimplified") {
        language = EnumLanguageType::Chinese;
    } else if (name != "English") {
        // An unsupported name is replaced in the settings too: a device reporting "French" on
        // first start saves "French" above, then "English" here.
        if (config) config->SetUserLanguage("English");
    }
    SetLanguageType(language);
}

void LanguageManager::SetLanguageType(EnumLanguageType language) {
    // Stored before the callbacks run, so a callback that looks up a text already gets the new
    // language.
    m_Language = language;
    CallBack.CallAll();
}

namespace {
// A row without the record of the language asked for is a failed lookup.
template <typename Record>
const std::string& TextOf(const std::optional<Record>& record, const Norvane::Excel2Json::Export::TableLanguage& row) {
    if (!record) throw std::out_of_range("language row " + std::to_string(row.Id) + " has no text in that language");
    return record->StringValue;
}

std::string TextIn(EnumLanguageType language, const Norvane::Excel2Json::Export::TableLanguage& row) {
    if (language == EnumLanguageType::English) return TextOf(row.English, row);
    if (language == EnumLanguageType::Chinese) return TextOf(row.Chinese, row);
    // Any other language value gives an empty text without throwing, so GetValueToKey returns that
    // and not the key.
    return "";
}
} // namespace

std::string LanguageManager::GetValue(const std::string& key) const {
    return TextIn(m_Language, TableHelper::AllTables().FindTableLanguageByName(key));
}

std::string LanguageManager::GetValue(int id) const {
    return TextIn(m_Language, TableHelper::AllTables().FindTableLanguageById(id));
}

std::string LanguageManager::GetValueToKey(const std::string& key) const {
    try {
        return GetValue(key);
    } catch (...) {
        return key;
    }
}

std::string LanguageManager::GetValueToKey(int id) const {
    try {
        return GetValue(id);
    } catch (...) {
        return std::to_string(id);
    }
}

void LanguageManager::Add(engine::Component* owner, std::function<void()> callback) {
    // A second callback from the same owner is dropped silently; callbacks with a null owner are
    // all kept.
    CallBack.Add(owner, std::move(callback));
}

std::string LanguageManager::GetSysytemLanguage() { return engine::Device::SystemLanguage(); }

std::string LanguageManager::GetNowLuaguage() const {
    return m_Language == EnumLanguageType::Chinese ? "Chinese" : "English";
}

std::vector<std::string> LanguageManager::RemovedNullString(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (auto& s : items)
        if (!s.empty()) out.push_back(s);
    return out;
}

// Accepts the word Text followed by one name of ASCII letters, digits or underscores, and cuts key
// down to that name: " Text Home_1 " becomes "Home_1". On false, key has still lost its outer
// blanks.
bool LanguageManager::TestingKeyLegal(std::string& key) {
    auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t b = 0, e = key.size();
    while (b < e && isBlank(key[b])) ++b;
    while (e > b && isBlank(key[e - 1])) --e;
    key = key.substr(b, e - b);
    std::vector<std::string> parts;
    std::istringstream in(key);
    for (std::string part; in >> part;) parts.push_back(part);
    if (parts.size() != 2 || parts[0] != "Text") return false;
    static const std::string allowed = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    if (parts[1].find_first_not_of(allowed) != std::string::npos) return false;
    key = parts[1];
    return true;
}
