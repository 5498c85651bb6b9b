#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "hall/NavigationBtn.h"
#include "tests/hall/HallFixture.h"

using namespace engine;

namespace {

constexpr int kSlideFrames = 12;  // 0.2 s at 1/60 s
constexpr int kSwitchFrames = 13; // the page switch's 0.2 s and the frame that ends it

class HallTweenTest : public halltest::HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        ConfigCenter::Instance()->SetPlay_num(0); // no rating pop-up over the tab bar
    }
    static ui::RectTransform* Panel(const char* name) {
        return static_cast<ui::RectTransform*>(
            GameObject::Find(std::string("Canvas/UIMain/MusicPage/") + name)->transform());
    }
    // The three panels' x: the tab strip's and the skin strip's left offsets,
    // the player panel's anchored x.
    std::vector<float> Panels() {
        if (!tabs_) {
            tabs_ = Panel("HallCBtn");
            skins_ = Panel("HallChoose");
            player_ = Panel("UserPar");
        }
        return {tabs_->offsetMin().x, skins_->offsetMin().x, player_->anchoredPosition.x};
    }
    static void Tab(const char* name) { ui::Press(std::string("Canvas/NavigationBtn/") + name + "Btn"); }
    static Transform* Icon(const char* tab) {
        return GameObject::Find(std::string("Canvas/NavigationBtn/") + tab + "Btn/" + tab)->transform();
    }
    static ui::Image* TabImage(const char* tab) {
        return GameObject::Find(std::string("Canvas/NavigationBtn/") + tab + "Btn")->GetComponent<ui::Image>();
    }
    static NavigationBtn* Bar() { return GameObject::Find("Canvas/NavigationBtn")->GetComponent<NavigationBtn>(); }
    // How far a tab's centre icon is turned about z, in degrees.
    static float Turn(const char* tab) {
        const glm::quat q = GameObject::Find(std::string("Canvas/NavigationBtn/") + tab + "Btn/" + tab + "/Image")
                                ->transform()
                                ->localRotation();
        return glm::degrees(glm::angle(q));
    }
    // The frames, counted from now over the next `frames`, on which the
    // tab's centre icon stands turned.
    std::vector<int> TurnedFrames(const char* tab, int frames) {
        std::vector<int> out;
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (Turn(tab) > 0.01f) out.push_back(i);
        }
        return out;
    }

private:
    ui::RectTransform *tabs_ = nullptr, *skins_ = nullptr, *player_ = nullptr;
};

TEST_F(HallTweenTest, TheSongPagePanelsSlideInAndOutInAFifthOfASecond) {
    const std::vector<float> shown{0, 0, 0}, hidden{-1080, -320, 100};
    EnterHall();
    // The entry slides them in from their hidden places.
    const std::vector<float> first = Panels();
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(std::abs(first[i] - shown[i]), std::abs(hidden[i] - shown[i])) << i;
        EXPECT_NE(first[i], shown[i]) << i;
    }
    Step(kSlideFrames - 2);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Panels()[i], shown[i]) << i;
    Step();
    EXPECT_EQ(Panels(), shown);

    // Leaving the song page slides them out at once, in the same time.
    Tab("Shop");
    Step(kSlideFrames - 1);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Panels()[i], hidden[i]) << i;
    Step();
    EXPECT_EQ(Panels(), hidden);

    // Back on the song page they slide in as its page comes, not before.
    Step(kSwitchFrames);
    Tab("Music");
    Step(kSwitchFrames - 1);
    EXPECT_EQ(Panels(), hidden);
    Step(kSlideFrames);
    EXPECT_EQ(Panels(), shown);

    // A second opening: the tab strip slides from where it is, the skin strip
    // jumps back to its hidden place first; the player panel restarts too.
    EventCenter::Dispatch(EventEnum::OpenMusic);
    EXPECT_EQ(Panels(), (std::vector<float>{0, -320, 100}));
    Step(kSlideFrames);
    EXPECT_EQ(Panels(), shown);
    // The skin pickers ask for the player panel alone.
    EventCenter::Dispatch(EventEnum::HomeUsePar);
    EXPECT_EQ(Panels(), (std::vector<float>{0, 0, 100}));
    Step(kSlideFrames);

    // The skin strip does not move while it is switched off.
    Panel("HallChoose")->gameObject()->SetActive(false);
    EventCenter::Dispatch(EventEnum::CloseMusic);
    Step(kSlideFrames);
    EXPECT_EQ(Panels(), (std::vector<float>{-1080, 0, 100}));
}

TEST_F(HallTweenTest, TheChosenTabsIconGrowsAfterATenthAndTheOthersVanishAtOnce) {
    EnterHall();
    Tab("Shop");
    EXPECT_EQ(Icon("Music")->localScale().x, 0.0f);
    EXPECT_EQ(Icon("Set")->localScale().x, 0.0f);
    Step(6); // the 0.1 s delay
    EXPECT_EQ(Icon("Shop")->localScale().x, 0.0f);
    EXPECT_EQ(TabImage("Shop")->color, Bar()->NOOO) << "the chosen tab's image clears in 0.1 s";
    EXPECT_EQ(TabImage("Music")->color, Bar()->whi);
    Step(kSlideFrames - 1);
    EXPECT_LT(Icon("Shop")->localScale().x, 1.0f);
    Step();
    EXPECT_EQ(Icon("Shop")->localScale().x, 1.0f);

    // Leaving a tab while its icon still grows stops the growth: the icon
    // stays hidden, it does not come back over the other tab.
    Tab("Music");
    Step(kSwitchFrames);
    const float growing = Icon("Music")->localScale().x;
    EXPECT_GT(growing, 0.0f);
    EXPECT_LT(growing, 1.0f);
    Tab("Set");
    Step(30);
    EXPECT_EQ(Icon("Music")->localScale().x, 0.0f);
    EXPECT_EQ(Icon("Shop")->localScale().x, 0.0f);
    EXPECT_EQ(Icon("Set")->localScale().x, 1.0f);
}

TEST_F(HallTweenTest, TheChosenTabsIconMovesWhileIdle) {
    EnterHall();
    // The song tab shakes every 2 s for 0.6 s, a second after its turn came.
    Bar()->animTime = 0;
    std::vector<int> turned = TurnedFrames("Music", 60 * 4);
    ASSERT_FALSE(turned.empty());
    EXPECT_NEAR(turned.front(), 60 * 3, 2);
    EXPECT_NEAR(turned.back(), 60 * 3 + 36, 2);
    EXPECT_LT(Turn("Music"), 0.01f) << "the shake ends where it began";

    // The shop tab shakes without the delay.
    Tab("Shop");
    Bar()->animTime = 0;
    turned = TurnedFrames("Shop", 60 * 3);
    ASSERT_FALSE(turned.empty());
    EXPECT_NEAR(turned.front(), 60 * 2, 2);
    EXPECT_NEAR(turned.back(), 60 * 2 + 36, 2);
    EXPECT_TRUE(TurnedFrames("Music", 60 * 3).empty()) << "the song tab rests while another is chosen";

    // The settings tab turns a degree each frame, whatever the time scale.
    Step(kSwitchFrames);
    Tab("Set");
    Time::SetTimeScale(0.5f);
    const float before = Turn("Set");
    Step(30);
    EXPECT_NEAR(Turn("Set") - before, 30.0f, 0.01f);
    Time::SetTimeScale(1.0f);
}

} // namespace
