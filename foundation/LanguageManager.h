#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/MonoSingleton.h"
#include "foundation/OwnedCallbacks.h"
#include "foundation/tables/EnumLanguageType.h"

using Norvane::Excel2Json::Export::EnumLanguageType;

// The interface language and the text lookups of the "language" table.
class LanguageManager : public MonoSingleton<LanguageManager> {
public:
    bool WantsFrameSteps() const override { return false; }

    EnumLanguageType m_Language = EnumLanguageType::English;
    std::string systemLanguage;
    OwnedCallbacks CallBack;

    void Init();
    EnumLanguageType LanguageType() const { return m_Language; }
    // Stores the language and runs every callback, also when it is unchanged.
    void SetLanguageType(EnumLanguageType language);
    void InitLan(EnumLanguageType language) { SetLanguageType(language); }

    // Throw when the row is missing.
    std::string GetValue(const std::string& key) const;
    std::string GetValue(int id) const;
    // Never fail: the key (or the id in decimal) when no text exists.
    std::string GetValueToKey(const std::string& key) const;
    std::string GetValueToKey(int id) const;

    void Add(engine::Component* owner, std::function<void()> callback);

    static std::string GetSysytemLanguage();
    std::string GetNowLuaguage() const;
    static std::vector<std::string> RemovedNullString(const std::vector<std::string>& items);
    static bool TestingKeyLegal(std::string& key);
};
