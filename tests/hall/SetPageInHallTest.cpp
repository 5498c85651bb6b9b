#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Press.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/SoundManager.h"
#include "hall/HallCNManager.h"
#include "hall/UIMain.h"
#include "hall/WXJiangli.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/hall/HallFixture.h"

namespace {

using engine::GameObject;
namespace ui = engine::ui;

class SetPageInHallTest : public halltest::HallFixture {};

TEST_F(SetPageInHallTest, TheSetTabOpensThePageWhoseSwitchesTakeTouches) {
    EnterHall();
    ui::Press("Canvas/NavigationBtn/SetBtn");
    Step(13 + 20); // the page switch, then the rows' slide
    ASSERT_EQ(Hall()->uimain->nowPage->gameObject()->name(), "SetPage");
    const bool before = ConfigCenter::Instance()->IsVibration();
    ui::Press("Canvas/UIMain/SetPage/Set/Scroll/Content/Vibration/Btn");
    EXPECT_EQ(ConfigCenter::Instance()->IsVibration(), !before);

    // The calibration pauses the hall's music; leaving the page by the tab
    // bar closes it and the music goes on.
    SoundManager::Instance()->AudioPlay(testsupport::ToneClip("US003", 440, 30), true);
    ui::Press("Canvas/UIMain/SetPage/Set/Scroll/Content/MusicAlignment");
    Step(10);
    GameObject* calibration = GameObject::Find("Canvas/UIMain/SetPage/Set/Pages/MusicAlignment");
    ASSERT_TRUE(calibration && calibration->activeSelf());
    EXPECT_FALSE(SoundManager::Instance()->CheckNowPlay());
    ui::Press("Canvas/NavigationBtn/MusicBtn");
    EXPECT_FALSE(calibration->activeSelf());
    EXPECT_TRUE(SoundManager::Instance()->CheckNowPlay());
    // Back on the song page the settings take no touches.
    Step(13 + 20);
    EXPECT_FALSE(ui::TryPress("Canvas/UIMain/SetPage/Set/Scroll/Content/Vibration/Btn").ok);
}

TEST_F(SetPageInHallTest, TheRatingRewardIsOfferedUntilTaken) {
    ConfigCenter::Instance()->SetPlay_num(1);
    CoinStarManager::Instance()->SetCoinNum(200);
    EnterHall();
    GameObject* popup = Hall()->wxJiangli.get();
    ASSERT_TRUE(popup && popup->activeSelf());
    Step(10);
    ui::Press("Canvas/WXJiangli/Panel/close");
    Step(10);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(WXJiangli::Rated());

    // Closed without rating: the next hall start at play count 3 offers it again.
    ConfigCenter::Instance()->SetPlay_num(3);
    EnterHall();
    popup = Hall()->wxJiangli.get();
    ASSERT_TRUE(popup->activeSelf());
    Step(10);
    ui::Press("Canvas/WXJiangli/Panel/toRate");
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), 400);
    EXPECT_TRUE(WXJiangli::Rated());
    Step(10);
    EXPECT_FALSE(popup->activeSelf());

    EnterHall();
    EXPECT_FALSE(Hall()->wxJiangli->activeSelf());
}

} // namespace
