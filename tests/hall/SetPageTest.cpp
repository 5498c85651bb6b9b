/*
 * Runs the settings page, its sub-pages and the rating popup through whole game starts and checks
 * what the player would get: setting values, texts, positions, music, analytics and intents. The
 * fixture registers a small "Hall" scene whose builder fills the shared pointers set and reward,
 * and loading that scene puts the page in place. Tests then act through the pointer or straight on
 * the buttons, let frames pass, and compare the host calls recorded since they were last cleared.
 * To prove that something was saved, a test restarts the game and reads it again from freshly
 * looked-up objects.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "foundation/tables/TableHelper.h"
#include "hall/AlignmentSetPage.h"
#include "hall/HallLRset.h"
#include "hall/SetBtnManager.h"
#include "hall/SetPageBuilder.h"
#include "hall/WXJiangli.h"
#include "hall/WXJiangliTemplate.h"
#include "sdk/VeskAdsManager.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Host;
using Texts = std::vector<std::string>;

class SetPageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each test begins on a page that has already been opened once, with its rows at rest.
        Start();
    }
    // One start of the game up to the hall with the settings page built.
    void Start() {
        Norvane::Excel2Json::Export::TableHelper::AllTables();
        ConfigCenter::Instance()->Init();
        SoundManager::Instance()->Init();
        LanguageManager::Instance()->Init();
        // The builder runs inside LoadSceneNow below, so set and reward are null on the first
        // start until that call returns, and every later start points them at new objects.
        engine::SceneManager::Register("Hall", [this] {
            engine::GameObject* canvas = engine::ui::CreateUI("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            engine::GameObject* page = engine::ui::CreateUI("SetPage", canvas->transform());
            static_cast<engine::ui::RectTransform*>(page->transform())->StretchToParent();
            set = SetPageBuilder::Build(page->transform());
            reward = WXJiangliTemplate::Build(canvas->transform());
        });
        // This is a static member that one of the tests changes, so it is set again on each start;
        // the expected events depend on it.
        VeskAdsManager::dotType = shushu;
        engine::SceneManager::LoadSceneNow("Hall");
        Step(20); // the rows have slid in
    }
    // Objects looked up before this call belong to the old scene. Tests must fetch rows, labels
    // and sub-pages again afterwards; set and reward are renewed by Start.
    void RestartGame() {
        Restart();
        Start();
    }

    // Runs the listeners directly, without the pointer. A second Click in a row therefore tests
    // that the handler itself ignores the repeat, where Touch tests whether the button can be
    // reached at all.
    static void Click(engine::ui::Button* b) { b->onClick.Invoke(); }
    // A touch on a row's part, through the pointer as a finger would.
    bool Touch(int row, const std::string& part) {
        const std::string path = "Canvas/SetPage/Set/Scroll/Content/" + Row(row)->gameObject()->name() + "/" + part;
        return engine::ui::TryPress(path).ok;
    }
    // The payloads in call order, one JSON string per report. Call Host::ClearCalls just before
    // the action under test, or earlier reports appear in the list too.
    static Texts Events() {
        Texts out;
        for (const auto& call : Host::CallsOf("reportAnalytics")) out.push_back(call.args.at(0));
        return out;
    }
    engine::Transform* Page(const char* name) { return set->pages->Find(name); }
    engine::ui::RectTransform* Row(int row) { return set->objs[row].get(); }
    engine::ui::Button* RowButton(int row) { return Row(row)->gameObject()->GetComponent<engine::ui::Button>(); }
    template <typename T>
    T* On(engine::Transform* root, const char* path) {
        // Gives null both for a wrong path and for an object without the component, so one
        // ASSERT_TRUE on the result covers either.
        engine::Transform* t = root->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    engine::AudioSource* Music() { return SoundManager::Instance()->_audioSource.get(); }
    void PlayHallMusic() { SoundManager::Instance()->AudioPlay(testsupport::ToneClip("US003", 440, 30), true); }

    // Both point into the scene loaded last and are owned by it, not by the fixture.
    SetBtnManager* set = nullptr;
    WXJiangli* reward = nullptr;
};

// One row of the page tied to the name its analytics report uses and to the getter that reads its
// setting, so one loop can check all of them.
struct SwitchCase {
    int row;
    const char* field;
    bool (ConfigCenter::*get)();
    bool turnedOff; // switched off before the restart
};

// The turnedOff values alternate, so a restart that brought every switch back on, or every one
// off, would fail on two rows.
const SwitchCase kSwitches[] = {
    {SetBtnManager::kVibration, "vibrate_switch", &ConfigCenter::IsVibration, true},
    {SetBtnManager::kEffect, "sound_switch", &ConfigCenter::IsEffict, false},
    {SetBtnManager::kHitEffect, "hitting_switch", &ConfigCenter::IsHitEffict, true},
    {SetBtnManager::kScreenVibration, "scene_shaking_switch", &ConfigCenter::IsScreenVibration, false},
};

TEST_F(SetPageTest, EachSwitchFlipsItsSettingWithItsKnobAndSurvivesARestart) {
    ConfigCenter* config = ConfigCenter::Instance();
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.field);
        engine::ui::Button* button = set->SwitchButton(c.row);
        engine::ui::Slider* knob = set->Knob(c.row);
        ASSERT_TRUE(button && knob);
        EXPECT_EQ(knob->value(), 1.0f); // on by default
        Host::ClearCalls();
        ASSERT_TRUE(Touch(c.row, "Btn"));
        // The setting changes with the touch itself, not when the knob arrives.
        EXPECT_FALSE((config->*c.get)());
        // Turning it off reports the state it leaves.
        EXPECT_EQ(Events(), Texts{std::string(R"({"eventName":"install_v2","data":{")") + c.field +
                                  R"(":"on"},"level":10})"});
        // The knob travels in 20 steps of 0.05; the switch is locked meanwhile.
        std::vector<float> values{knob->value()};
        // The value just recorded is already 0.95 although no frame has passed: the touch takes
        // the first of the 20 steps itself.
        EXPECT_FALSE(button->interactable);
        EXPECT_FALSE(Touch(c.row, "Btn")); // locked while it travels
        while (!button->interactable && values.size() < 40) {
            Step();
            if (knob->value() != values.back()) values.push_back(knob->value());
        }
        // Only changed values were recorded, so these are 0.95, 0.90 and so on down to 0, one for
        // each step.
        ASSERT_EQ(values.size(), 20u);
        EXPECT_NEAR(values.front(), 0.95f, 1e-5f);
        // Compared exactly: the knob has to land on 0, not on the small remainder that repeated
        // subtraction of 0.05 can leave in a float.
        EXPECT_EQ(values.back(), 0.0f);
        EXPECT_FALSE((config->*c.get)());
        Host::ClearCalls();
        ASSERT_TRUE(Touch(c.row, "Btn"));
        EXPECT_TRUE((config->*c.get)());
        EXPECT_EQ(Events(), Texts{std::string(R"({"eventName":"install_v2","data":{")") + c.field +
                                  R"(":"off"},"level":10})"});
        // Wait for the lock to lift before reading the end position; the knob needs its 20 steps
        // on the way back too.
        ASSERT_TRUE(StepUntil([&] { return button->interactable; }, 40));
        EXPECT_EQ(knob->value(), 1.0f);
    }
    // Two switched off, two left on, read back after a restart.
    for (const auto& c : kSwitches)
        if (c.turnedOff) ASSERT_TRUE(Touch(c.row, "Btn"));
    // No frame has passed since the last touches, so the knobs are still on their way. What is
    // read back must have been stored at the touch.
    RestartGame();
    config = ConfigCenter::Instance();
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ((config->*c.get)(), !c.turnedOff);
        EXPECT_EQ(set->Knob(c.row)->value(), c.turnedOff ? 0.0f : 1.0f);
    }
}

TEST_F(SetPageTest, TheLanguageChangesEveryTextAtOnceAndIsKept) {
    auto* drop = On<engine::ui::Dropdown>(Row(SetBtnManager::kLanguage), "DP");
    auto* label = On<engine::ui::Text>(Row(SetBtnManager::kVibration), "Label");
    ASSERT_TRUE(drop && label);
    Host::ClearCalls();
    // Entry 0 is Chinese and entry 1 is English; the value is set as a choice from the list would
    // set it, so the page's listener runs.
    drop->SetValue(0);
    EXPECT_EQ(label->text, "振动");
    EXPECT_EQ(LanguageManager::Instance()->LanguageType(), EnumLanguageType::Chinese);
    EXPECT_EQ(Events(), Texts{R"({"eventName":"install_v2","data":{"language_switch":"Chinese"},"level":10})"});
    // An unknown entry changes nothing.
    set->OnLanguage(5);
    EXPECT_EQ(label->text, "振动");

    RestartGame();
    label = On<engine::ui::Text>(Row(SetBtnManager::kVibration), "Label");
    drop = On<engine::ui::Dropdown>(Row(SetBtnManager::kLanguage), "DP");
    EXPECT_EQ(label->text, "振动");
    // The dropdown must show the stored language as well, not just the labels.
    EXPECT_EQ(drop->value(), 0);
    drop->SetValue(1);
    EXPECT_EQ(label->text, "Vibration");
    EXPECT_EQ(ConfigCenter::Instance()->GetUserLanguage(), "English");
}

TEST_F(SetPageTest, RowsSlideInStaggeredAndOutAgain) {
    // With the later rows hidden, three remain to be followed: their places are -17.5, -60.5 and
    // -103.5, which is 43 apart.
    for (int row = 3; row < static_cast<int>(set->objs.size()); ++row) Row(row)->gameObject()->SetActive(false);
    // The rows came to rest during the start; the event must put them back outside at once, before
    // any frame, as the loop below checks.
    EventCenter::Dispatch(EventEnum::OpenSet);
    const float away = 2 * SetPageBuilder::kRowWidth - 159;
    for (int n = 0; n < 3; ++n) {
        EXPECT_FLOAT_EQ(Row(n)->anchoredPosition.y, -17.5f - 43.0f * n);
        EXPECT_FLOAT_EQ(Row(n)->anchoredPosition.x, away);
    }
    // 0.2 s and one frame: the first row is in, the third still on its way.
    Step(13);
    // 8.5 is the resting x of every row. The later rows start with a delay, which is why the third
    // needs the few extra frames below.
    EXPECT_FLOAT_EQ(Row(0)->anchoredPosition.x, 8.5f);
    EXPECT_GT(Row(2)->anchoredPosition.x, 8.5f);
    Step(3);
    EXPECT_FLOAT_EQ(Row(2)->anchoredPosition.x, 8.5f);

    // Closing mid-way finishes the slides first, then sends the rows away.
    EventCenter::Dispatch(EventEnum::OpenSet);
    // Two frames are too few for any slide to end, so the rows are caught on their way in.
    Step(2);
    EventCenter::Dispatch(EventEnum::CloseSet);
    // Read before the next frame: the close event itself has put the third row at its resting
    // place, so the way out starts from there.
    EXPECT_FLOAT_EQ(Row(2)->anchoredPosition.x, 8.5f);
    Step(20);
    for (int n = 0; n < 3; ++n) EXPECT_FLOAT_EQ(Row(n)->anchoredPosition.x, away);
    EXPECT_EQ(set->SetBg->color.a, 0.0f);
}

TEST_F(SetPageTest, CalibrationFallsWithItsClipAndKeepsTheOffset) {
    // Something has to be playing, or the pause on opening and the resume on confirming would show
    // nothing.
    PlayHallMusic();
    Click(RowButton(SetBtnManager::kAlignment));
    engine::Transform* page = Page("MusicAlignment");
    auto* calibration = page->gameObject()->GetComponent<AlignmentSetPage>();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // The panel grows from nothing, so its scale is still 0 in the frame of the click.
    EXPECT_EQ(page->GetChild(0)->localScale().x, 0.0f);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_TRUE(calibration->source->isPlaying());
    // The frame counts below come from this length; with 0 the test would step a negative number
    // of frames.
    ASSERT_GT(calibration->clip->length(), 0.0f);

    // The line reaches its end as the clip ends, then both start again.
    engine::ui::RectTransform* line = calibration->line.get();
    const float start = line->anchoredPosition.y;
    // Three frames short of the end at 60 frames a second: a clip of 2 s would give 117 frames.
    // The line must be close to stopY but not there yet.
    Step(static_cast<int>(calibration->clip->length() * 60) - 3);
    EXPECT_GT(line->anchoredPosition.y, calibration->stopY);
    EXPECT_LT(line->anchoredPosition.y, start);
    Step(10);
    // About seven frames into the second round, the line is back in the top fifth of its travel.
    EXPECT_GT(line->anchoredPosition.y, calibration->stopY + 0.8f * (start - calibration->stopY));
    EXPECT_TRUE(calibration->source->isPlaying());

    // Steps of 0.02 within the bounds, the marker 1/150 of the travel each.
    engine::ui::Button* plus = On<engine::ui::Button>(page, "Panel/Add");
    engine::ui::Button* minus = On<engine::ui::Button>(page, "Panel/Sub");
    // Taken before the first click, since the check compares the marker's movement and not its
    // place.
    const float marker = calibration->pLine->anchoredPosition.y;
    Click(plus);
    EXPECT_EQ(calibration->timeUI->text, "0.02s");
    EXPECT_NEAR(calibration->pLine->anchoredPosition.y - marker, (start - calibration->stopY) / 150, 1e-4f);
    // Set directly to get next to the upper bound: 0.48 + 0.02 gives 0.50, and the next click must
    // leave it there.
    calibration->offset = 0.48f;
    Click(plus);
    EXPECT_EQ(calibration->timeUI->text, "0.50s");
    Click(plus);
    EXPECT_EQ(calibration->timeUI->text, "0.50s");
    calibration->offset = -0.7f;
    Click(minus);
    // At the lower bound another step would give -0.72; the offset has to stay as it is.
    EXPECT_FLOAT_EQ(calibration->offset, -0.7f);
    calibration->offset = -0.3f;
    Click(minus);
    Click(On<engine::ui::Button>(page, "Panel/Confirm"));
    // The music is back with the click, while the page still needs some frames to close.
    EXPECT_TRUE(Music()->isPlaying());
    ASSERT_TRUE(StepUntil([&] { return !page->gameObject()->activeSelf(); }, 20));

    RestartGame();
    // -0.3 less one step of 0.02 is the value that was confirmed. It is compared with a tolerance
    // because it is the result of float arithmetic.
    EXPECT_NEAR(ConfigCenter::Instance()->Alignment_offset(), -0.32f, 1e-5f);
    Click(RowButton(SetBtnManager::kAlignment));
    calibration = Page("MusicAlignment")->gameObject()->GetComponent<AlignmentSetPage>();
    EXPECT_NEAR(calibration->offset, -0.32f, 1e-5f);
    EXPECT_EQ(calibration->timeUI->text, "-0.32s");
}

TEST_F(SetPageTest, LeavingTheCalibrationWithoutConfirmResumesTheHallMusic) {
    PlayHallMusic();
    engine::Transform* page = Page("MusicAlignment");
    Click(RowButton(SetBtnManager::kAlignment));
    Click(On<engine::ui::Button>(page, "Panel/Add"));
    Click(On<engine::ui::Button>(page, "Panel/Back"));
    ASSERT_TRUE(StepUntil([&] { return !page->gameObject()->activeSelf(); }, 20));
    EXPECT_TRUE(Music()->isPlaying());
    // The click on Add had moved the page's own offset to 0.02; without Confirm that never reaches
    // the stored setting.
    EXPECT_EQ(ConfigCenter::Instance()->Alignment_offset(), 0.0f);

    // Music the player had paused stays paused.
    SoundManager::Instance()->AudioPause();
    Click(RowButton(SetBtnManager::kAlignment));
    Click(On<engine::ui::Button>(page, "Panel/Confirm"));
    // Closing may resume only what opening has paused. Music that was already silent when the page
    // opened must not start, even on Confirm.
    EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(SetPageTest, WithoutATestClipTheLineStays) {
    engine::Transform* page = Page("MusicAlignment");
    auto* calibration = page->gameObject()->GetComponent<AlignmentSetPage>();
    // Put in place before the row is clicked, because opening the page is what starts the clip and
    // the line.
    calibration->clip = std::make_shared<engine::AudioClip>("broken", "not a sound", engine::AudioType::WAV);
    Click(RowButton(SetBtnManager::kAlignment));
    const glm::vec2 start = calibration->line->anchoredPosition;
    Step(120);
    EXPECT_EQ(calibration->line->anchoredPosition, start);
    // Dividing by a clip length of zero would leave infinity or NaN here, and the line's position
    // would be lost with it.
    EXPECT_TRUE(std::isfinite(calibration->offsetV.y));
}

TEST_F(SetPageTest, SteeringPresetsSliderAndConfirm) {
    Click(RowButton(SetBtnManager::kLRSpeed));
    engine::Transform* page = Page("LR_Speed");
    auto* steering = page->gameObject()->GetComponent<HallLRset>();
    Step();
    // Hidden directly, without Confirm, so that the next click opens a page that has been used
    // before. A listener added on each opening would show up in the count below.
    page->gameObject()->SetActive(false);
    // Opened again on a stored 10: showing it does not pass through the
    // slider's listeners, which would turn it into 9.99999.
    ConfigCenter::Instance()->SetRl_speed_offset(10);
    Click(RowButton(SetBtnManager::kLRSpeed));
    // One digit each for low, middle and high, so "001" means that just the high preset is marked.
    auto marked = [&] {
        std::string s;
        for (const char* m : {"Bg/Btn/low/Cs", "Bg/Btn/middle/Cs1", "Bg/Btn/high/Cs2"})
            s += page->Find(m)->gameObject()->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(steering->offset, 10.0f);
    // The text shows the offset plus 15, so 10 reads 25.00 and the middle preset's 0 reads 15.00.
    EXPECT_EQ(steering->text->text, "25.00");
    EXPECT_EQ(marked(), "001");
    // The slider maps an offset of -15 to 15 onto 0 to 1: 10 / 30 + 0.5 is about 0.833.
    EXPECT_FLOAT_EQ(steering->slider->value(), 10.0f / 30 + 0.5f);
    // The presets carry one action each, however often the page opens.
    EXPECT_EQ(On<engine::ui::Button>(page, "Bg/Btn/low")->onClick.ListenerCount(), 1);

    Click(On<engine::ui::Button>(page, "Bg/Btn/middle"));
    EXPECT_EQ(steering->text->text, "15.00");
    EXPECT_EQ(marked(), "010");
    // Back through the same mapping: (0.8 - 0.5) * 30 = 9, shown as 24.00. No preset has that
    // value, so no mark is lit.
    steering->valueC->SetValue(0.8f);
    EXPECT_NEAR(steering->offset, 9.0f, 1e-4f);
    EXPECT_EQ(steering->text->text, "24.00");
    EXPECT_EQ(marked(), "000");
    Host::ClearCalls();
    Click(steering->comfirm.get());
    Click(steering->comfirm.get()); // again while it shrinks
    // One report despite two clicks, and it carries the displayed 24.0, while the setting stored
    // below is the offset 9.
    EXPECT_EQ(Events(), Texts{R"({"eventName":"install_v2","data":{"sensitivity_switch":24.0},"level":10})"});
    EXPECT_NEAR(ConfigCenter::Instance()->Rl_speed_offset(), 9.0f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !page->gameObject()->activeSelf(); }, 10));

    RestartGame();
    Click(RowButton(SetBtnManager::kLRSpeed));
    EXPECT_EQ(Page("LR_Speed")->gameObject()->GetComponent<HallLRset>()->text->text, "24.00");
}

TEST_F(SetPageTest, RatingPageAndDocumentsOpenOutside) {
    Host::ClearCalls();
    Click(RowButton(SetBtnManager::kPingfen));
    engine::Transform* page = Page("Pingfen");
    Step();
    Click(On<engine::ui::Button>(page, "Panel/RATE"));
    // The calls were cleared before the page opened, so the list holds the showing and the click,
    // in that order.
    EXPECT_EQ(Events(), (Texts{R"({"eventName":"install_v2","data":{"rate_action":"view_show"},"level":10})",
                               R"({"eventName":"install_v2","data":{"rate_action":"rate_click"},"level":10})"}));
    // Stops the test here if nothing was opened, since back() on an empty list is undefined.
    ASSERT_FALSE(Host::Intents().empty());
    EXPECT_EQ(Host::Intents().back(), (Host::Intent{"android.intent.action.VIEW", "market://details?id=com.beatlane.game",
                                                    "com.android.vending"}));
    ASSERT_TRUE(StepUntil([&] { return !page->gameObject()->activeSelf(); }, 20));

    engine::Transform* about = Row(8);
    Click(On<engine::ui::Button>(about, "serviceT"));
    // The rating link is already in the list of intents, so each document is checked against the
    // newest entry.
    EXPECT_EQ(Host::Intents().back().data, "https://www.bing.com/search?q=%E6%9C%8D%E5%8A%A1%E6%9D%A1%E6%AC%BE");
    Click(On<engine::ui::Button>(about, "privacyP"));
    EXPECT_EQ(Host::Intents().back().data, "https://www.bing.com/search?q=%E9%9A%90%E7%A7%81%E6%94%BF%E7%AD%96");
}

TEST_F(SetPageTest, RateForRewardPaysOnceAndIsRemembered) {
    VeskAdsManager::dotType = kelsid;
    PlayerCenter::Instance()->SetGameResult(68);
    CoinStarManager::Instance()->SetCoinNum(40);
    reward->gameObject()->SetActive(true);
    Step();
    // Closing without rating must leave the reward open for another time.
    Click(reward->close.get());
    ASSERT_TRUE(StepUntil([&] { return !reward->gameObject()->activeSelf(); }, 20));
    EXPECT_FALSE(WXJiangli::Rated());

    reward->gameObject()->SetActive(true);
    // Checked before any frame passes: whatever closing did to the panel's size, activating the
    // popup shows it at full size again.
    EXPECT_EQ(reward->transform()->GetChild(0)->localScale().x, 1.0f);
    Step();
    Host::ClearCalls();
    Click(reward->toRate.get());
    Click(reward->toRate.get());
    // 40 + 200 = 240. The second click would make it 440 if the reward were paid for every tap.
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), 240);
    EXPECT_TRUE(WXJiangli::Rated());
    EXPECT_EQ(Events(), Texts{R"({"eventName":"obtain","data":{"name":"金币","num":200,"scence":"失败"},"level":10})"});
    EXPECT_EQ(Host::Intents().back().data, "market://details?id=com.beatlane.game");
    ASSERT_TRUE(StepUntil([&] { return !reward->gameObject()->activeSelf(); }, 20));
    RestartGame();
    // Read after a restart, so the flag must come from what was saved and not from the popup that
    // was clicked.
    EXPECT_TRUE(WXJiangli::Rated());
}

} // namespace
