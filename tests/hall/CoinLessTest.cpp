/*
 * Drives the coin-shortage pop-up through its buttons and checks its coin text, its song preview
 * and the analytics it sends. SetUp loads a small "Hall" scene with an advert overlay, the hall
 * manager and the pop-up; a test then fills the pop-up's item, opens it and steps frames until a
 * condition holds. Two audio sources are watched side by side, the hall's music player and the
 * pop-up's own, because opening and closing hand the sound from one to the other.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/SoundManager.h"
#include "hall/CoinLess.h"
#include "hall/CoinLessTemplate.h"
#include "hall/HallCNManager.h"
#include "hall/LittleItem.h"
#include "hall/LittleItemTemplate.h"
#include "sdk/LoadingAD.h"
#include "sdk/SdkUiContent.h"
#include "sdk/VeskAdsManager.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/songs/CatalogueFixture.h"

namespace {

using engine::Host;
using Fill = engine::HostBehaviour::Fill;

class CoinLessTest : public songtest::CatalogueTest {
protected:
    // Order matters: the scene builder is registered before LoadSceneNow runs it, and popup stays
    // null until that run. Build() comes before the loop that reads the cache paths from mc.
    void SetUp() override {
        CatalogueTest::SetUp();
        RegisterSdkUiContent();
        engine::SceneManager::Register("Hall", [this] {
            LoadingAD* ad = testsupport::CanvasWithAdvertOverlay();
            auto* hall = engine::GameObject::Create("HallCNManager")->AddComponent<HallCNManager>();
            hall->loadAD = engine::Ref<LoadingAD>(ad);
            popup = CoinLessTemplate::Build(ad->transform()->parent());
        });
        mc = Build();
        SoundManager::Instance()->Init();
        engine::SceneManager::LoadSceneNow("Hall");
        VeskAdsManager::dotType = kelsid;
        // These two songs get a clip at their cache path for the preview tests to wait on; a test
        // that previews a third song would need one as well.
        for (const char* id : {"US003", "US004"})
            ASSERT_TRUE(engine::Files::WriteAtomic(mc->_clipInfos.at(id).CachePath, testsupport::ToneMp3()));
    }

    // Opens the pop-up for a song as a row's coin unlock does.
    void Open(const std::string& id, const std::string& price = "300") {
        // Price and excerpt are overwritten after the song is assigned and before OnOpen shows
        // them. An ex_listen of "500" makes the preview start at 0.5 s.
        popup->item = mc->itemList.at(id);
        popup->item.unlockCost = price;
        popup->item.ex_listen = "500";
        popup->OnOpen();
    }
    // The hall previewing a song on the music player.
    LittleItem* HallPreview(const std::string& id) {
        // Both halves are needed: nowPlaBgm names the row whose song is previewing, and AudioPlay
        // makes Music() really sound, so that tests can see it paused and resumed.
        engine::GameObject* o = LittleItemTemplate::Build();
        auto* row = o->AddComponent<LittleItem>();
        row->ItemInfoInit(mc->itemList.at(id));
        mc->nowPlaBgm = engine::Ref<LittleItem>(row);
        SoundManager::Instance()->AudioPlay(testsupport::ToneClip(id, 440, 5), true);
        return row;
    }
    engine::AudioSource* Music() { return SoundManager::Instance()->_audioSource.get(); }
    engine::AudioSource* Own() { return popup->Souce(); }
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->gameObject()->activeSelf(); }
    static void Click(const engine::Ref<engine::ui::Button>& b) { b->onClick.Invoke(); }
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& call : Host::CallsOf("reportAnalytics")) out.push_back(call.args.at(0));
        return out;
    }
    bool Grown() { return popup->Child()->localScale().x == 1.0f; }
    // Invisible and letting touches through, both at once: the end state of closing. Tests wait
    // for it because the pop-up shrinks over several frames.
    bool Hidden() { return popup->Cgroup()->alpha == 0 && !popup->Cgroup()->blocksRaycasts; }

    MusicCenter* mc = nullptr;
    CoinLess* popup = nullptr;
};

TEST_F(CoinLessTest, CoinTextAndTheAdvertReward) {
    // The held count is red while it is below the price. The advert adds 500: 150 becomes 650,
    // enough for 300 and so plain, while 100 becomes 600, still short of 800 and so red.
    struct Case {
        int held;
        const char* price;
        const char* before;
        const char* after;
    } cases[] = {
        {150, "300", "<color=red>150</color>/300", "650/300"},
        {100, "800", "<color=red>100</color>/800", "<color=red>600</color>/800"},
    };
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Host::Behaviour().videoSeconds = 0.2;
    CoinStarManager* wallet = CoinStarManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        wallet->SetCoinNum(c.held);
        Open("US003", c.price);
        EXPECT_EQ(popup->coin->text, c.before);
        EXPECT_EQ(popup->Cgroup()->alpha, 1.0f);
        // Opening sends a view event of its own, so the calls are cleared after Open to leave the
        // press and the reward.
        Host::ClearCalls();
        Click(popup->adunlock);
        EXPECT_EQ(HallCNManager::Instance()->loadAD->sn, "home");
        ASSERT_TRUE(StepUntil([&] { return wallet->CoinNum() == c.held + 500; }));
        EXPECT_EQ(popup->coin->text, c.after);
        EXPECT_EQ(Events(), (std::vector<std::string>{
                                R"({"eventName":"ue","data":{"button":"关闭","view_show":"金币不足"},"level":10})",
                                R"({"eventName":"obtain","data":{"name":"金币","num":500,"scence":"金币不足"},"level":10})"}));
        // The reward closes the pop-up by itself, even at 600 of 800. Waiting for the end lets the
        // next case open from a hidden pop-up.
        ASSERT_TRUE(StepUntil([&] { return Hidden(); }, 30));
    }
    // An advert not watched changes nothing: the pop-up stays open.
    Host::Behaviour().videoReward = false;
    wallet->SetCoinNum(10);
    Open("US003");
    Click(popup->adunlock);
    // 120 frames are about 2 s, well past the 0.2 s video, so a reward granted by mistake would
    // have arrived by now.
    Step(120);
    EXPECT_EQ(wallet->CoinNum(), 10);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Cgroup()->alpha, 1.0f);
}

TEST_F(CoinLessTest, PreviewStartsAtTheExcerptAndPausesTheHall) {
    HallPreview("US004");
    Host::ClearCalls();
    Open("US003");
    EXPECT_EQ(Events(), std::vector<std::string>{R"({"eventName":"ue","data":{"view_show":"金币不足"},"level":10})"});
    // The hall falls silent at opening, before the pop-up's own clip has loaded.
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_TRUE(Shown(popup->playClip));
    // Play before the clip has arrived does nothing and stays shown.
    Click(popup->playClip);
    EXPECT_FALSE(Own()->isPlaying());
    EXPECT_TRUE(Shown(popup->playClip));

    ASSERT_TRUE(StepUntil([&] { return Own()->isPlaying(); }));
    EXPECT_EQ(Own()->clip()->name, "US003.mp3");
    // The wide tolerance allows for the frames between the start of playback and the check.
    EXPECT_NEAR(Own()->time(), 0.5f, 0.1f);
    EXPECT_TRUE(Shown(popup->pauseClip));
    EXPECT_FALSE(Shown(popup->playClip));
    Step(30);
    Click(popup->pauseClip);
    EXPECT_FALSE(Own()->isPlaying());
    EXPECT_TRUE(Shown(popup->playClip));
    Click(popup->playClip);
    EXPECT_TRUE(Own()->isPlaying());
    // Play starts the excerpt over instead of resuming: 30 frames had moved the clip on to about
    // 1.0 s, and the tight tolerance rules that position out.
    EXPECT_NEAR(Own()->time(), 0.5f, 0.02f);

    // Closing stops the pop-up's preview and resumes the hall's.
    Click(popup->close);
    EXPECT_FALSE(Own()->isPlaying());
    EXPECT_TRUE(Music()->isPlaying());
    ASSERT_TRUE(StepUntil([&] { return Hidden(); }, 30));
}

TEST_F(CoinLessTest, TheSongTheHallPreviewsKeepsPlaying) {
    HallPreview("US003");
    Open("US003");
    EXPECT_TRUE(popup->isHomePlay);
    // With the hall already playing this song the pop-up has nothing to control, so neither button
    // shows.
    EXPECT_FALSE(Shown(popup->playClip));
    EXPECT_FALSE(Shown(popup->pauseClip));
    Step(30);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FALSE(Own()->isPlaying());
    Click(popup->close);
    EXPECT_TRUE(Music()->isPlaying());

    // Another song with the same title is not the one previewing.
    Step(10);
    MusicItem twin = mc->itemList.at("US004");
    // The copy keeps the id of US004 under the title of US003, so a comparison by title would take
    // it for the previewing song.
    twin.musicName = mc->itemList.at("US003").musicName;
    popup->item = twin;
    popup->OnOpen();
    EXPECT_FALSE(popup->isHomePlay);
    EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(CoinLessTest, ClosingResumesOnlyAPreviewThatWasPlaying) {
    HallPreview("US004");
    SoundManager::Instance()->AudioPause(); // the player paused the row himself
    Open("US003");
    Click(popup->close);
    EXPECT_FALSE(Music()->isPlaying());

    // Opened and closed again and again: one close event, one resume each time.
    SoundManager::Instance()->AudioUnPause();
    for (int i = 0; i < 3; ++i) {
        Open("US003");
        Step(20);
        // Drops the events of opening, so that the count below covers the two presses on close.
        Host::ClearCalls();
        Click(popup->close);
        Click(popup->close); // pressed again while it shrinks
        EXPECT_EQ(Events().size(), 1u);
        EXPECT_TRUE(Music()->isPlaying());
        ASSERT_TRUE(StepUntil([&] { return Hidden(); }, 30));
    }
}

TEST_F(CoinLessTest, ALateClipIsIgnored) {
    // Closed while the clip loads: nothing plays when it arrives.
    Open("US003");
    ASSERT_TRUE(StepUntil([&] { return Grown(); })); // the load has just started
    EXPECT_EQ(popup->audioClip, nullptr);
    Click(popup->close);
    Step(120);
    EXPECT_FALSE(Own()->isPlaying());
    EXPECT_EQ(popup->audioClip, nullptr);

    // Reopened for another song while the first song's clip loads: only the
    // second song plays.
    Open("US003");
    ASSERT_TRUE(StepUntil([&] { return Grown(); }));
    Click(popup->close);
    // Opens again without waiting for Hidden, so the load for US003 can still be under way when
    // US004 is asked for.
    Open("US004");
    ASSERT_TRUE(StepUntil([&] { return Own()->isPlaying(); }));
    EXPECT_EQ(Own()->clip()->name, "US004.mp3");
    // One more second gives the first song's late clip a chance to replace the second, which must
    // not happen.
    Step(60);
    EXPECT_EQ(Own()->clip()->name, "US004.mp3");
}

TEST_F(CoinLessTest, OutsideTheHallNoAdvertIsOffered) {
    Open("US003");
    EXPECT_TRUE(Shown(popup->adunlock));
    // The hall went while it was open: a press finds no overlay and hides it.
    engine::GameObject::Destroy(HallCNManager::Instance()->gameObject());
    // The destruction gets a frame to take effect before Instance() is expected to read null.
    Step();
    ASSERT_EQ(HallCNManager::Instance(), nullptr);
    Click(popup->adunlock);
    EXPECT_FALSE(Shown(popup->adunlock));
    EXPECT_TRUE(popup->IsOpen());

    // A pop-up in a scene without the hall opens without the button.
    Click(popup->close);
    ASSERT_TRUE(StepUntil([&] { return Hidden(); }, 30));
    // The press above left the button hidden. It is shown by hand so that the last check proves
    // OnOpen hides it.
    popup->adunlock->gameObject()->SetActive(true);
    Open("US004");
    EXPECT_FALSE(Shown(popup->adunlock));
}

} // namespace
