#include <functional>

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Press.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/PlayerCenter.h"
#include "run/GameCanvas.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUI.h"
#include "run/GameUIManager.h"
#include "run/Role.h"
#include "run/tips.h"
#include "sdk/LoadingAD.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

// The interface as the game's own "Game" scene gets it, from start-up on.
namespace {
class GameCanvasSceneTest : public testsupport::EngineTest {
protected:
    void BootToGame() {
        RegisterGameContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
        ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 8));
        Step(30);
    }
    static GameScriptNodeManager* Registry() { return GameScriptNodeManager::Instance(); }
    // Every word and button of an open page stands inside the screen.
    static void ExpectOnScreen(const char* page) {
        std::function<void(Transform*)> walk = [&](Transform* t) {
            if (!t->gameObject()->activeInHierarchy()) return;
            auto* text = t->gameObject()->GetComponent<ui::Text>();
            const bool button = t->gameObject()->GetComponent<ui::Button>() != nullptr;
            const auto r = static_cast<ui::RectTransform*>(t)->GetScreenRect();
            if (((text && !text->text.empty()) || button) && r.width > 0 && r.height > 0) {
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1080 && r.y + r.height <= 1920)
                    << t->Path() << " [" << (text ? text->text : "button") << "] at " << r.x << ", " << r.y;
            }
            for (Transform* c : t->children()) walk(c);
        };
        walk(GameObject::Find("Canvas")->transform()->Find(page));
    }
    static bool Touchable(int page) {
        return Registry()->gameUiManager->goups[static_cast<std::size_t>(page)]->blocksRaycasts;
    }
};

TEST_F(GameCanvasSceneTest, TheSceneGetsTheCanvasAndTheRegistryItsInterfaceFields) {
    BootToGame();
    GameScriptNodeManager* registry = Registry();
    ASSERT_NE(registry, nullptr);
    EXPECT_NE(registry->canvas.get(), nullptr);
    EXPECT_NE(dynamic_cast<GameUIManager*>(registry->gameUiManager.get()), nullptr);
    EXPECT_NE(registry->gameUI.get(), nullptr);
    EXPECT_NE(registry->COIN.get(), nullptr);
    EXPECT_NE(registry->touch_tips.get(), nullptr);
    ASSERT_NE(registry->loadAD.get(), nullptr);
    EXPECT_FALSE(registry->loadAD->gameObject()->activeSelf());
    EXPECT_TRUE(registry->touchControl->activeSelf());
    EXPECT_NE(GameObject::Find("FpsManager"), nullptr);
    for (int page = 0; page < GameUIManager::kPageCount; ++page) EXPECT_EQ(Touchable(page), page <= 1) << page;
    // The hearts bar holds the run's hearts from the start.
    int hearts = 0;
    for (Transform* heart : static_cast<GameUI*>(registry->gameUI.get())->hppar->children()) hearts += heart->gameObject()->activeSelf();
    EXPECT_GT(hearts, 0);
    EXPECT_EQ(hearts, PlayerCenter::Instance()->hp);
}

TEST_F(GameCanvasSceneTest, TheHintStartsTheRunAndLosingTheFocusThenPausesIt) {
    BootToGame();
    // Before the run the focus does not pause: the display is not up.
    Input::FeedFocus(false);
    Step(1);
    Input::FeedFocus(true);
    Step(1);
    EXPECT_FALSE(Touchable(GameUIManager::Pause));

    ui::Press(kStartHintPath);
    Step(90);
    EXPECT_TRUE(Role::Instance()->isGame);
    EXPECT_TRUE(Touchable(GameUIManager::GameUI));
    Input::FeedFocus(false);
    Step(1);
    EXPECT_TRUE(Touchable(GameUIManager::Pause));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Input::FeedFocus(true);
    Step(1);
    ui::Press("Canvas/PuaseUI/resumert/resume");
    Step(15);
    EXPECT_TRUE(Touchable(GameUIManager::GameUI));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
// A returning player's start page: the back button and the side buttons
// stand whole on screen once slid in, and the hint's arrows swing with it.
TEST_F(GameCanvasSceneTest, TheReturningPlayersStartPageStandsWholeOnScreen) {
    Prefs::SetInt("isNewPlayer", 0);
    SecurePrefs::SetInt("play_num", 2);
    BootToGame();
    ASSERT_TRUE(GameObject::Find("Canvas/StartInit/rolepar")->activeInHierarchy());
    ASSERT_TRUE(GameObject::Find("Canvas/TopPar/back")->activeInHierarchy());
    ExpectOnScreen("TopPar");
    ExpectOnScreen("StartInit");

    auto x = [](const char* path) {
        return static_cast<ui::RectTransform*>(GameObject::Find(path)->transform())->GetScreenRect().center().x;
    };
    const std::string hint = kStartHintPath;
    float swing = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step(1);
        swing = std::max(swing, std::abs(x(hint.c_str()) - 540.0f));
        EXPECT_NEAR(x((hint + "/jtl").c_str()) - x(hint.c_str()), -237.0f, 0.01f);
        EXPECT_NEAR(x((hint + "/jtr").c_str()) - x(hint.c_str()), 237.0f, 0.01f);
    }
    EXPECT_GT(swing, 20.0f); // the hint did swing
}

// Every word a page shows stands inside the screen once the page is open.
TEST_F(GameCanvasSceneTest, AnOpenPageShowsAllItsWordsInsideTheScreen) {
    BootToGame();
    auto* pages = Registry()->gameUiManager.get();
    auto check = [](const char* page) { ExpectOnScreen(page); };
    check("TopPar");
    check("StartInit");
    const struct {
        const char* page;
        void (GameUIManagerBase::*open)();
        void (GameUIManagerBase::*close)();
    } cases[] = {
        {"Remake", &GameUIManagerBase::OpenRemake, &GameUIManagerBase::CloseRemake},
        {"PuaseUI", &GameUIManagerBase::OpenPause, &GameUIManagerBase::ClosePause},
        {"LRoffset", &GameUIManagerBase::OpenLR, &GameUIManagerBase::CloseLR},
        {"sliderBtn", &GameUIManagerBase::OpenVib, &GameUIManagerBase::CloseVib},
        {"GameUI", &GameUIManagerBase::OpenGameUI, &GameUIManagerBase::CloseGameUI},
    };
    // The revive page shows the most from a play count of 2: the countdown
    // and, 1.8 s in, the refuse button.
    ConfigCenter::Instance()->SetPlay_num(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        (pages->*c.open)();
        Step(150); // past every entry animation
        check(c.page);
        (pages->*c.close)();
        ConfigCenter::Instance()->SetPlay_num(0); // no countdown runs on
        Step(30);
    }
    // The skill tip, where its slide ends.
    pages->OpenGameUI();
    Step(150);
    auto* hud = static_cast<GameUI*>(Registry()->gameUI.get());
    hud->SkillTip(std::any(true));
    hud->skillTipRt->anchoredPosition = hud->tipPos2;
    check("GameUI");
}

TEST_F(GameCanvasSceneTest, NoTouchStartsTheRunWhileAHardSongsWarningPlays) {
    BootToGame();
    MusicCenter::Instance()->musicItem.ex_level = "hard";
    ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
    Step(30);
    EXPECT_FALSE(ui::TryPress(kStartHintPath).ok);
    // The warning's words show while it plays, and only then.
    GameObject* words = GameObject::Find("TipCanvas/hardTip/Text");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->GetComponent<ui::Text>()->text, LanguageManager::Instance()->GetValueToKey("Game_Level_Hard"));
    EXPECT_NE(words->GetComponent<ui::Text>()->text, "Game_Level_Hard");
    EXPECT_FALSE(Registry()->hellTip->gameObject()->activeSelf());
    Step(150); // the warning's two seconds
    EXPECT_FALSE(words->activeInHierarchy());
    ASSERT_TRUE(ui::TryPress(kStartHintPath).ok);
    Step(90);
    EXPECT_TRUE(Role::Instance()->isGame);
}

// The pages' own words come from the language table and follow a switch of
// the language; signs and numbers stay as they are.
TEST_F(GameCanvasSceneTest, ThePagesWordsFollowTheLanguage) {
    BootToGame();
    struct Case {
        const char* path;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"Canvas/StartInit/tipss/tips/hand", "Touch and drag to start", "按住并拖动开始"},
        {"Canvas/StartInit/lrvi/lrSpeed/Text", "Speed", "灵敏度"},
        {"Canvas/Remake/tipss", "Continue?", "要继续吗？"},
        {"Canvas/Remake/adss/adunlock/Text", "Revive", "复活"},
        {"Canvas/Remake/backs/back/Text", "No, thanks", "不用了"},
        {"Canvas/Remake/ReviveTip", "Free revive", "免费复活"},
        {"Canvas/GameUI/skillTip", "SKILL!", "技能！"},
        {"Canvas/LRoffset/Bg/Title", "Sensitivity", "操控灵敏度"},
        {"Canvas/LRoffset/Bg/Btn/middle/Text", "Middle", "中"},
        {"Canvas/LRoffset/Comfirm/comfirm/Text", "OK", "确定"},
        {"Canvas/sliderBtn/Bg/screenShakeLabel", "Screen shake", "屏幕震动"},
        {"Canvas/PuaseUI/text", "Paused", "已暂停"},
        {"Canvas/PuaseUI/resumert/resume/Text", "Resume", "继续"},
        {"Canvas/PuaseUI/stop/Text", "End run", "结束本局"},
        {"Canvas/Remake/WaitNum", "4", "4"},
    };
    auto shown = [](const char* path) {
        // Hidden objects too: the canvas answers for every page.
        Transform* t = GameObject::Find("Canvas")->transform()->Find(std::string(path).substr(7));
        ui::Text* text = t ? t->gameObject()->GetComponent<ui::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    };
    LanguageManager* language = LanguageManager::Instance();
    ASSERT_NE(language, nullptr);
    language->SetLanguageType(EnumLanguageType::Chinese);
    // Texts of objects still hidden take the language when they first show.
    for (const char* hidden : {"GameUI/skillTip", "LRoffset/Comfirm"})
        GameObject::Find("Canvas")->transform()->Find(hidden)->gameObject()->SetActive(true);
    language->SetLanguageType(EnumLanguageType::English);
    for (const Case& c : cases) EXPECT_EQ(shown(c.path), c.english) << c.path;
    language->SetLanguageType(EnumLanguageType::Chinese);
    for (const Case& c : cases) EXPECT_EQ(shown(c.path), c.chinese) << c.path;
    language->SetLanguageType(EnumLanguageType::English);
    EXPECT_EQ(shown("Canvas/PuaseUI/text"), "Paused");
}
} // namespace
