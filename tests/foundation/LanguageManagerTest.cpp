/*
 * Checks how the LanguageManager picks its language, looks texts up and refreshes the texts bound
 * to it, along with the helpers that parse text keys. Most tests set the language on the shared
 * instance first and then read through it, so each has to choose its own language.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/SetTextStr.h"
#include "foundation/tables/TableHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;

namespace {
class LanguageManagerTest : public testsupport::EngineTest {};
} // namespace

// A saved name wins over the locale and is kept as it was: "Chinese" is not rewritten. With
// nothing saved the locale decides and the choice is stored, zh_CN as "ChineseSimplified" and the
// others here, zh_TW included, as "English".
TEST_F(LanguageManagerTest, TheStartLanguageComesFromTheSavedNameElseTheDevice) {
    struct Case {
        const char* saved; // nullptr: nothing saved
        const char* locale;
        EnumLanguageType language;
        const char* savedAfter;
    } cases[] = {
        {nullptr, "zh_CN.UTF-8", EnumLanguageType::Chinese, "ChineseSimplified"},
        {nullptr, "zh_TW.UTF-8", EnumLanguageType::English, "English"},
        {nullptr, "fr_FR.UTF-8", EnumLanguageType::English, "English"},
        {nullptr, "en_GB.UTF-8", EnumLanguageType::English, "English"},
        {"Chinese", "en_US.UTF-8", EnumLanguageType::Chinese, "Chinese"},
        {"English", "zh_CN.UTF-8", EnumLanguageType::English, "English"},
    };
    for (const Case& c : cases) {
        testsupport::ScopedLocale locale(c.locale);
        if (c.saved)
            SecurePrefs::SetString("userLanguage", c.saved);
        else
            SecurePrefs::DeleteKey("userLanguage");
        // Init runs again for each case on the same instance, so the saved name has to be set or
        // deleted before it.
        LanguageManager::Instance()->Init();
        EXPECT_EQ(LanguageManager::Instance()->LanguageType(), c.language) << c.locale;
        EXPECT_EQ(SecurePrefs::GetString("userLanguage", ""), c.savedAfter) << c.locale;
    }
}

TEST_F(LanguageManagerTest, LookupsFallBackToTheKeyOrTheNumber) {
    LanguageManager* l = LanguageManager::Instance();
    l->SetLanguageType(EnumLanguageType::English);
    EXPECT_EQ(l->GetValueToKey("AD"), "Watch Ad");
    // Id 1 and the key "AD" lead to the same row.
    EXPECT_EQ(l->GetValueToKey(1), "Watch Ad");
    l->SetLanguageType(EnumLanguageType::Chinese);
    EXPECT_EQ(l->GetValueToKey("AD"), "看视频解锁");
    EXPECT_EQ(l->GetValueToKey("no such key"), "no such key");
    EXPECT_EQ(l->GetValueToKey(987654), "987654");
    // GetValue has no fallback and throws where GetValueToKey returns the key itself.
    EXPECT_THROW(l->GetValue("no such key"), std::exception);
    EXPECT_EQ(l->GetNowLuaguage(), "Chinese");
}

TEST_F(LanguageManagerTest, ARowWithoutTheLanguagesRecordFallsBackToTheKey) {
    // Replaces the tables with two rows: one has null for English, the other has records with
    // empty strings. Only the null counts as missing. The fallback is whatever the caller passed:
    // "Half" for the name, but "5" for the number, not the row's name.
    Norvane::Excel2Json::Export::TableHelper::CreateAllTable(R"({"language": {
      "Data": [{"Id": 5, "Name": "Half", "Chinese": {"StringValue": "一半"}, "English": null},
               {"Id": 6, "Name": "Blank", "Chinese": {"StringValue": ""}, "English": {"StringValue": ""}}],
      "IntKeys": {"id": {"5": 0, "6": 1}}, "StringKeys": {"name": {"Half": 0, "Blank": 1}}}})",
                                                             false);
    LanguageManager* l = LanguageManager::Instance();
    l->SetLanguageType(EnumLanguageType::English);
    EXPECT_EQ(l->GetValueToKey("Half"), "Half");
    EXPECT_EQ(l->GetValueToKey(5), "5");
    // An empty text that is there is a text.
    EXPECT_EQ(l->GetValueToKey("Blank"), "");
    l->SetLanguageType(EnumLanguageType::Chinese);
    EXPECT_EQ(l->GetValueToKey("Half"), "一半");
}

TEST_F(LanguageManagerTest, BoundTextsRefreshOnEveryLanguageSet) {
    LanguageManager* l = LanguageManager::Instance();
    l->SetLanguageType(EnumLanguageType::English);
    GameObject* go = ui::CreateUI("label");
    auto* text = go->AddComponent<ui::Text>();
    auto* bind = go->AddComponent<SetTextStr>();
    bind->SettingKey("AD");
    EXPECT_EQ(text->text, "Watch Ad");
    // Spoils the text so that a refresh shows even though the language stays the same.
    text->text = "scribbled";
    l->SetLanguageType(EnumLanguageType::English); // the same value still refreshes
    EXPECT_EQ(text->text, "Watch Ad");
    l->SetLanguageType(EnumLanguageType::Chinese);
    EXPECT_EQ(text->text, "看视频解锁");
    Object::Destroy(go);
    // Destroy takes effect at the end of the frame; only after this step is the bound text really
    // gone.
    Step();
    l->SetLanguageType(EnumLanguageType::English); // the destroyed text is skipped
}

// A legal key is exactly two words, "Text" and a name, with any spaces around them. "  Text
// Hall_Title1 " is cut down to "Hall_Title1". A hyphen in the name, another first word, a third
// word or no name at all is refused, and the string then stays untouched.
TEST_F(LanguageManagerTest, TextKeyLegality) {
    struct Case {
        std::string in;
        bool legal;
        std::string out;
    } cases[] = {
        {"  Text  Hall_Title1 ", true, "Hall_Title1"},
        {"Text Hall-Title", false, "Text Hall-Title"},
        {"Label Hall", false, "Label Hall"},
        {"Text a b", false, "Text a b"},
        {"Text", false, "Text"},
    };
    for (Case c : cases) {
        // The call rewrites its argument in place, so it gets a copy and c.in stays whole for the
        // failure message.
        std::string key = c.in;
        EXPECT_EQ(LanguageManager::TestingKeyLegal(key), c.legal) << c.in;
        EXPECT_EQ(key, c.out) << c.in;
    }
    // Empty strings are dropped and the order of the rest is kept.
    EXPECT_EQ(LanguageManager::RemovedNullString({"a", "", "b"}), (std::vector<std::string>{"a", "b"}));
}
