/*
 * Drives the region picker and the time-scale tool the way a tester would, through simulated
 * button and key presses, and reads the effects back from singletons, saved prefs, the active
 * scene and the debug overlay. A press is followed by a Step, because the result is read only
 * after a frame has run. Scenes have to be registered before they are loaded, so tests that
 * restart the engine register them again. The two fixtures differ in setup: the picker is brought
 * up by loading a scene, while the time tool is instantiated directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/input/Keyboard.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Press.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/GamerootScene.h"
#include "foundation/ShowFPS.h"
#include "foundation/SoundManager.h"
#include "foundation/TestToolsContent.h"
#include "foundation/VeskInGameNationalitySelect.h"
#include "foundation/VeskInGameTimeScaleTool.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::SecurePrefs;
using VeskTools::VeskInGameNationalitySelect;
using VeskTools::VeskInGameTimeScaleTool;

// Instantiated copies carry the "(Clone)" suffix. These names are the roots of the paths given to
// Press and Find, so they must match the spawned objects exactly.
const std::string kPicker = "VeskInGameNationalitySelect(Clone)";
const std::string kTimeTool = "VeskInGameTimeScaleTool(Clone)";
// Entries count from zero: 英语 is 0, so 法国 is 5 and 泰国 is 6. Reordering the dropdown shifts these
// constants.
constexpr int kFrance = 5; // the dropdown's entries: 英语 墨西哥 菲律宾 印度尼西亚 印度 法国 泰国 巴西 越南
constexpr int kThailand = 6;

class TestToolsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }

    // Kept apart from SetUp so that tests can call it again after Restart().
    static void RegisterContent() {
        RegisterStartUp();
        RegisterTestToolsContent();
        SceneManager::Register("LoadHall", [] { GameObject::Create("LoadHallStandIn"); });
        // A tester's boot scene: the picker beside the boot step.
        SceneManager::Register("GamerootForTesters", [] {
            // The picker is created before the boot step on purpose: the first test then shows
            // that its work still comes after the boot step, even with the picker first in the
            // scene.
            engine::Instantiate(*engine::Resources::LoadTemplate("TestTools/VeskInGameNationalitySelect"));
            GameObject::Create("GamerootScene")->AddComponent<GamerootScene>();
        });
        SceneManager::Register("Testers", [] {
            engine::Instantiate(*engine::Resources::LoadTemplate("TestTools/VeskInGameNationalitySelect"));
        });
    }

    // The picker alone, after its first frame.
    VeskInGameNationalitySelect* OpenPicker() {
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(SceneManager::LoadSceneNow("Testers"));
        Step();
        return engine::FindObjectOfType<VeskInGameNationalitySelect>();
    }

    // Opens the dropdown, then presses an item in the list that appears. The Step between the
    // presses is needed because the second path runs through "Dropdown List". Choose(5) presses
    // "Item 5".
    void Choose(int entry) {
        engine::ui::Press(kPicker + "/Canvas/Dropdown");
        Step();
        engine::ui::Press(kPicker + "/Canvas/Dropdown/Dropdown List/Item " + std::to_string(entry));
        Step();
    }

    // Counts the objects listed ahead of the first one with this name; the tests read that
    // position as creation order.
    static int CreationIndex(const std::string& name) {
        int i = 0;
        for (const auto& [id, go] : engine::World::Get().Objects()) {
            if (go->name() == name) return i;
            ++i;
        }
        // A missing object gives -1, which would sort before everything. That is why the caller
        // first asserts that FpsTool's index is at least 0.
        return -1;
    }
};

TEST_F(TestToolsTest, TheRegionPickerHoldsTheStartBackUntilTheTesterConfirms) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("GamerootForTesters"));
    Step(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GamerootForTesters");
    // The picker waits for the boot step, so the quality choice still comes first.
    ASSERT_GE(CreationIndex("FpsTool"), 0);
    EXPECT_LT(CreationIndex("FpsTool"), CreationIndex("ConfigCenter"));
    EXPECT_LT(CreationIndex("FpsTool"), CreationIndex("ShowFPS"));

    ConfigCenter* config = ConfigCenter::Instance();
    auto* picker = engine::FindObjectOfType<VeskInGameNationalitySelect>();
    // Without any choice the starting region is already applied. One region shows up in several
    // forms: lower case in country_ID, upper case in AALable and its saved copy, and inside the
    // ShowFPS text and the song list name.
    EXPECT_EQ(config->country_ID, "us");
    EXPECT_EQ(config->AALable, "US");
    EXPECT_EQ(SecurePrefs::GetString("AALable"), "US");
    EXPECT_EQ(ShowFPS::Instance()->count_ID, "当前地区us");
    EXPECT_EQ(picker->dotStr, "rc_musiclist_en");

    Choose(kFrance);
    EXPECT_EQ(config->country_ID, "fr");
    EXPECT_EQ(config->AALable, "FR");
    EXPECT_EQ(SecurePrefs::GetString("AALable"), "FR");
    EXPECT_EQ(ShowFPS::Instance()->count_ID, "当前地区fr");
    EXPECT_EQ(picker->dotStr, "rc_musiclist_fr");
    // Choosing applies the region at once but does not leave the scene; that takes the confirm
    // button.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GamerootForTesters");

    engine::ui::Press(kPicker + "/Canvas/button_ok");
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadHall");
    EXPECT_EQ(SecurePrefs::GetString("listtablekey"), "rc_musiclist_fr");
    // The tool stays for the process, out of sight.
    GameObject* tool = GameObject::Find(kPicker);
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->transform()->Find("Canvas")->gameObject()->activeSelf());
}

// Confirming compares the saved song list with the picker's. If they match, old_win_id survives;
// if they differ, it is cleared.
TEST_F(TestToolsTest, OnlyAChangedSongListForgetsTheNextStartsSong) {
    struct Case {
        const char* savedList;
        int entry; // -1: confirm the starting region
        bool keepsSong;
    };
    // With rc_musiclist_fr saved, confirming France keeps US004, while Thailand brings another
    // list and drops it. Entry -1 skips the dropdown, so the starting rc_musiclist_en is
    // confirmed.
    const Case cases[] = {
        {"rc_musiclist_fr", kFrance, true},
        {"rc_musiclist_fr", kThailand, false},
        {"rc_musiclist_en", -1, true},
        {"", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.savedList << " then entry " << c.entry);
        // Saved prefs outlive a restart, so both keys are written afresh for each case, before the
        // picker opens.
        Restart();
        RegisterContent();
        SecurePrefs::SetString("listtablekey", c.savedList);
        SecurePrefs::SetString("old_win_id", "US004");
        auto* picker = OpenPicker();
        if (c.entry >= 0) Choose(c.entry);
        engine::ui::Press(kPicker + "/Canvas/button_ok");
        Step();
        EXPECT_EQ(SecurePrefs::GetString("old_win_id"), c.keepsSong ? "US004" : "");
        EXPECT_EQ(SecurePrefs::GetString("listtablekey"), picker->dotStr);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadHall");
    }
}

TEST_F(TestToolsTest, DropdownTextsNameTheRegions) {
    const std::pair<const char*, const char*> cases[] = {
        {"墨西哥", "mx"}, {"菲律宾", "ph"}, {"印度尼西亚", "id"}, {"印度", "in"}, {"法国", "fr"}, {"泰国", "th"},
        {"巴西", "br"},   {"越南", "vn"},   {"英语", "us"},       {"德国", "us"}, {"", "us"},
    };
    // The whole text has to match: 印度 is a prefix of 印度尼西亚, yet they give "in" and "id". A region
    // outside the list, such as 德国, falls back to "us".
    for (const auto& [text, code] : cases) EXPECT_EQ(VeskInGameNationalitySelect::RegionCodeOf(text), code) << text;
}

TEST_F(TestToolsTest, ANewPlayerCanSkipTheTutorialFromThePicker) {
    // Set before the picker opens, because the button is expected to be visible after the picker's
    // first frame.
    ConfigCenter::Instance()->SetIsNewPlayer(true);
    auto* picker = OpenPicker();
    GameObject* button = picker->button_nonew->gameObject();
    ASSERT_TRUE(button->activeSelf());
    engine::ui::Press(kPicker + "/Canvas/button_nonew");
    Step();
    ConfigCenter* config = ConfigCenter::Instance();
    // Skipping changes two things together: the new-player flag goes off and Play_num becomes 3.
    EXPECT_FALSE(config->IsNewPlayer());
    EXPECT_EQ(config->Play_num(), 3);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(picker->button_nonewText->text, "已设置跳过新手引导");

    // A returning player never sees it.
    Restart();
    RegisterContent();
    picker = OpenPicker();
    EXPECT_FALSE(picker->button_nonew->gameObject()->activeSelf());
}

TEST_F(TestToolsTest, ThePickerOutsideTestModeLeavesEverythingAlone) {
    // A bare component, with neither template nor boot scene around it.
    GameObject::Create("picker")->AddComponent<VeskInGameNationalitySelect>();
    Step(2);
    // Looks the object up instead of calling Instance(), which other tests here use without a boot
    // scene and which could therefore bring a ConfigCenter into being.
    EXPECT_EQ(engine::FindObjectOfType<ConfigCenter>(), nullptr);
    EXPECT_FALSE(SecurePrefs::HasKey("AALable"));
}

class TimeScaleToolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestToolsContent();
        // Initialised ahead of the tool, as the tests read the music pitch from this manager's
        // audio source.
        SoundManager::Instance()->Init();
        engine::Instantiate(*engine::Resources::LoadTemplate("TestTools/VeskInGameTimeScaleTool"));
        Step();
    }

    void Key(const char* key) {
        engine::Keyboard::Press(key);
        Step();
    }

    static float MusicPitch() { return SoundManager::Instance()->_audioSource->pitch(); }

    // Returns the first overlay item's text, or an empty string when there are no items, which is
    // how a hidden label is recognised.
    static std::string Label() {
        for (const auto& item : engine::DebugOverlay::Items()) return item.text;
        return "";
    }
};

TEST_F(TimeScaleToolTest, KeysAndButtonsChangeTheGameSpeedAndTheSongFollows) {
    EXPECT_EQ(VeskInGameTimeScaleTool::Instance()->gameObject()->name(), kTimeTool);
    // Each "a" takes 0.3 off: 1.0, 0.7, 0.4, 0.1. Repeated float subtraction need not land exactly
    // on 0.1, hence the tolerance.
    for (int i = 0; i < 3; ++i) Key("a");
    EXPECT_NEAR(engine::Time::timeScale(), 0.1f, 1e-5f);
    EXPECT_NEAR(MusicPitch(), 0.1f, 1e-5f);
    EXPECT_EQ(Label(), "<size=24><color=white>时间流速：<color=green>0.1</color></color></size>");

    // "s" returns to normal speed, so the following steps count from exactly 1.0. "d" and the add
    // button both add 0.3, and the sub button takes it off again.
    Key("s");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Key("d");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.3f);
    engine::ui::Press(kTimeTool + "/Canvas/add");
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.6f);
    engine::ui::Press(kTimeTool + "/Canvas/sub");
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.3f);
    EXPECT_FLOAT_EQ(MusicPitch(), 1.3f);

    // Slowing past standstill stops the game rather than running it backwards.
    for (int i = 0; i < 6; ++i) Key("a");
    // From 1.3 the presses give 1.0, 0.7, 0.4 and 0.1; the fifth would reach -0.2 and is held at
    // 0, and the sixth stays there.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(MusicPitch(), 0.0f);
}

TEST_F(TimeScaleToolTest, ShowsTheRegionAndTogglesItsLabel) {
    ConfigCenter::Instance()->country_ID = "vn";
    Step();
    auto* region = GameObject::Find(kTimeTool + "/Canvas/region")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(region->text, "当前地区:vn");
    EXPECT_NE(Label(), "");
    // "x" switches the overlay label off and on again.
    Key("x");
    EXPECT_EQ(Label(), "");
    Key("x");
    EXPECT_NE(Label(), "");
}

} // namespace
