/*
 * Drives a song row through its unlock kinds, purchases, starts and audio previews, and checks
 * what a player would see and what the host is told. The fixture builds the catalogue, loads a
 * bare hall scene, and makes rows on demand from catalogue entries whose sale terms a test
 * overrides. Buttons are invoked directly, then results are read from the row, the stored
 * preferences, the coin wallet, the shared music centre and the active scene's name. A test that
 * checks analytics clears the host's call record just before the press, so that setup reports do
 * not count.
 */
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SetTextStr.h"
#include "foundation/SoundManager.h"
#include "hall/CoinLess.h"
#include "hall/HallCNManager.h"
#include "hall/LittleItem.h"
#include "hall/LittleItemTemplate.h"
#include "sdk/LoadingAD.h"
#include "sdk/SdkUiContent.h"
#include "sdk/VeskAdsManager.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/songs/CatalogueFixture.h"
#include "tests/support/NamesAround.h"

namespace {

using engine::Host;
using Fill = engine::HostBehaviour::Fill;

// Rows are kept across scene loads while the hall's objects are not. A test can therefore leave
// the hall and still press or inspect the row it built there.
class LittleItemTest : public songtest::CatalogueTest {
protected:
    // Order matters: scenes are registered before the hall is loaded by name, and the catalogue
    // exists before Row copies from it. This hall load is also the first one counted by tests that
    // read LoadCount.
    void SetUp() override {
        CatalogueTest::SetUp();
        RegisterSdkUiContent();
        engine::SceneManager::Register("Hall", [] {
            LoadingAD* ad = testsupport::CanvasWithAdvertOverlay();
            auto* hall = engine::GameObject::Create("HallCNManager")->AddComponent<HallCNManager>();
            hall->loadAD = engine::Ref<LoadingAD>(ad);
        });
        // These scenes need just a root object, because the tests check which scene became active
        // and not what it holds. Neither creates a HallCNManager, so loading one also gives the
        // case of a row pressed outside the hall.
        engine::SceneManager::Register("GameResult", [] { engine::GameObject::Create("ResultRoot"); });
        engine::SceneManager::Register("LoadGame", [] { engine::GameObject::Create("LoadGameRoot"); });
        mc = Build();
        SoundManager::Instance()->Init();
        engine::SceneManager::LoadSceneNow("Hall");
        VeskAdsManager::dotType = shushu;
        // Four separate textures, so that comparing pointers tells exactly which style a row put
        // on an image.
        for (auto& t : sprites) t = std::make_shared<engine::Texture2D>();
    }

    // A row for the catalogue song id with the unlock kind, price and level given.
    LittleItem* Row(const std::string& id, const std::string& kind, const std::string& cost = "",
                    const std::string& level = "") {
        // Works on a copy: the kind, price and level given here reach the row but leave the
        // catalogue entry as it was. A test that wants a different song name must change the
        // catalogue before calling Row.
        MusicItem song = mc->itemList.at(id);
        song.unlockType = kind;
        song.unlockCost = cost;
        song.ex_level = level;
        engine::GameObject* o = LittleItemTemplate::Build();
        // Without this the row would be destroyed by the next scene load, and tests that look at
        // it after LoadGame or GameResult opens would hold a dead pointer.
        engine::GameObject::DontDestroyOnLoad(o);
        auto* row = o->AddComponent<LittleItem>();
        row->item = song;
        row->loveStyle = {sprites[0], sprites[1]};
        row->starStyle = {sprites[2], sprites[3]};
        row->lgChoose = std::make_shared<engine::Material>();
        // Comes after the styles are assigned, because star and heart sprites are expected on the
        // images as soon as Row returns, with no frame stepped in between.
        row->ItemInfoInit(song);
        return row;
    }
    // Reads the object's own active flag, so a button counts as shown even while its row is
    // switched off. A path that does not exist reads as hidden, so a mistyped path would satisfy
    // an EXPECT_FALSE.
    static bool Shown(LittleItem* row, const std::string& path) {
        engine::Transform* t = row->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // Runs the button's listeners at once, with no touch or hit test, so hidden buttons can be
    // pressed as well. Effects that need a frame still wait for Step.
    static void Click(const engine::Ref<engine::ui::Button>& b) { b->onClick.Invoke(); }
    // The row's buttons as "begin coin ad lock love" flags.
    static std::string Buttons(LittleItem* row) {
        // One digit for each path in the order below: "01110" means coin, advert and lock are
        // shown while begin and love are hidden.
        std::string s;
        for (const char* p : {"PlayBtn/Begin", "PlayBtn/MoneyLock", "PlayBtn/AD", "lock", "love"}) s += Shown(row, p) ? '1' : '0';
        return s;
    }
    // The first argument of every analytics call still on record, in call order, so comparing the
    // whole vector also catches an extra or repeated report.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& call : Host::CallsOf("reportAnalytics")) out.push_back(call.args.at(0));
        return out;
    }
    // Puts a short tone where the song's clip is cached, so a preview can load it from disk. The
    // assertion returns from this helper alone; the calling test goes on after a failure.
    void CacheAudio(const std::string& id) {
        ASSERT_TRUE(engine::Files::WriteAtomic(mc->_clipInfos.at(id).CachePath, testsupport::ToneMp3()));
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

    MusicCenter* mc = nullptr;
    // Indices 0 and 1 are the heart when loved and not loved; 3 is an earned star.
    std::shared_ptr<engine::Texture2D> sprites[4];
};

struct StateCase {
    const char* name;
    const char* kind;
    const char* cost;
    // Whether the song's "unlock" preference is already 1 when the row is built.
    bool storedUnlock;
    const char* buttons; // begin coin ad lock love
    // The row's unlockType after its init, which can differ from the kind it was given: a stored
    // unlock turns "coin,video" into "Free".
    const char* workingKind;
};

TEST_F(LittleItemTest, EachUnlockStateShowsItsButtons) {
    // An unreadable price removes the coin button but leaves the advert one, and the kind stays
    // "coin,video". A kind of plain "coin" gets neither, so that row shows its lock alone.
    const StateCase cases[] = {
        {"free", "Free", "", false, "10001", "Free"},
        {"unlocked earlier", "coin,video", "100", true, "10001", "Free"},
        {"coin or advert", "coin,video", "100", false, "01110", "coin,video"},
        {"advert", "video", "", false, "00110", "video"},
        {"price not a number", "coin,video", "12abc", false, "00110", "coin,video"},
        {"kind the row does not sell", "coin", "100", false, "00010", "coin"},
    };
    // Each case takes its own song, US003 to US008, so the unlock stored for one cannot change the
    // next.
    int n = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "US00" + std::to_string(n++);
        // Stored before the row is built, because the buttons are read right after init.
        if (c.storedUnlock) engine::Prefs::SetInt(id + "unlock", 1);
        LittleItem* row = Row(id, c.kind, c.cost);
        EXPECT_EQ(Buttons(row), c.buttons);
        EXPECT_EQ(row->unlockType, c.workingKind);
    }
    // The price text shows the catalogue's price.
    LittleItem* row = Row("US010", "coin,video", "250");
    EXPECT_EQ(row->transform()->Find("PlayBtn/MoneyLock/Text")->gameObject()->GetComponent<engine::ui::Text>()->text, "250");
}

// The chosen song is set during the press, while the scene changes on the next frame. The second
// press falls between the two and must add neither a report nor a load.
TEST_F(LittleItemTest, BeginStartsTheSongOnceWithItsAnalytics) {
    LittleItem* row = Row("US003", "Free");
    Host::ClearCalls();
    Click(row->beginBtn);
    Click(row->beginBtn); // a second press while the start is pending
    EXPECT_EQ(mc->musicItem.musicId, "US003");
    Step();
    EXPECT_EQ(Scene(), "LoadGame");
    EXPECT_EQ(Events(), std::vector<std::string>{
                            R"({"eventName":"home_v2","data":{"play_btn_click":"free_play","music_name":"Song US003"},"level":10})"});
    // The fixture's hall and one LoadGame; a second start would make it 3.
    EXPECT_EQ(engine::SceneManager::LoadCount(), 2);
}

// The same row is pressed with 99 and then 100 coins against a price of 100, with no rebuild in
// between. A balance remembered from init would fail the second press.
TEST_F(LittleItemTest, CoinUnlockChecksTheWalletAtThePress) {
    engine::GameObject* popup = engine::GameObject::Create("CoinLess");
    engine::GameObject::DontDestroyOnLoad(popup);
    auto* shortage = popup->AddComponent<CoinLess>();
    LittleItem* row = Row("US004", "coin,video", "100");
    row->coinless = engine::Ref<engine::GameObject>(popup);
    CoinStarManager* wallet = CoinStarManager::Instance();

    // One coin short: the pop-up opens with the song, nothing else changes.
    wallet->SetCoinNum(99);
    Click(row->coinBtn);
    EXPECT_TRUE(shortage->IsOpen());
    EXPECT_EQ(shortage->item.musicId, "US004");
    EXPECT_EQ(wallet->CoinNum(), 99);
    EXPECT_EQ(Buttons(row), "01110");
    // A refused purchase must leave no stored unlock, or the song would be free the next time its
    // row is built.
    EXPECT_EQ(engine::Prefs::GetInt("US004unlock", 0), 0);

    // Coins raised before the next press: the press pays exactly the price.
    wallet->SetCoinNum(100);
    Host::ClearCalls();
    Click(row->coinBtn);
    EXPECT_EQ(wallet->CoinNum(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("US004unlock", 0), 1);
    EXPECT_EQ(row->unlockType, "Free");
    // The unlock is written back to the catalogue as well as to the row's own copy, so rows built
    // from the catalogue later see it.
    EXPECT_EQ(mc->itemList.at("US004").unlockType, "Free");
    EXPECT_EQ(Buttons(row), "10001");
    EXPECT_EQ(Events(), std::vector<std::string>{
                            R"({"eventName":"home_v2","data":{"play_btn_click":"coins","music_name":"Song US004"},"level":10})"});
    Step();
    EXPECT_EQ(Scene(), "LoadGame");
}

// Under this schema one purchase gives two reports, the button press and then the coins spent. The
// amount is the price, 100, not the wallet's 150.
TEST_F(LittleItemTest, OlderSchemaNamesThePlaceAndThePayment) {
    VeskAdsManager::dotType = kelsid;
    engine::GameObject* search = engine::GameObject::Create("SearchContent");
    engine::GameObject::DontDestroyOnLoad(search);
    search->tag = "search";
    LittleItem* row = Row("US004", "coin,video", "100");
    // The row moves under the tagged object after its init, so the place it reports has to be
    // found later than that.
    row->transform()->SetParent(search->transform());
    CoinStarManager::Instance()->SetCoinNum(150);
    Host::ClearCalls();
    Click(row->coinBtn);
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"({"eventName":"ue","data":{"button":"金币解锁歌曲","view_show":"搜索"},"level":10})",
                            R"({"eventName":"consume","data":{"name":"金币","num":100,"scence":"首页","typename":"歌曲解锁"},"level":10})"}));
}

// The report names US007, the song just played, yet the press leaves US003 as the chosen song. The
// row must therefore report before it replaces musicItem.
TEST_F(LittleItemTest, ResultScreenStartNamesTheRunJustEnded) {
    LittleItem* row = Row("US003", "Free");
    mc->musicItem = mc->itemList.at("US007");
    PlayerCenter::Instance()->SetGameResult(67);
    engine::SceneManager::LoadSceneNow("GameResult");
    Host::ClearCalls();
    Click(row->beginBtn);
    EXPECT_EQ(Events(), std::vector<std::string>{
                            R"({"eventName":"game_result_v2","data":{"action":"playmusiclist_click","view_state":"win","music_name":"Song US007"},"level":10})"});
    EXPECT_EQ(mc->musicItem.musicId, "US003");
}

// A lenient integer parse would read "1e2" as 1 and a floating-point parse as 100. With 1000 coins
// in the wallet either would sell, so an unchanged balance shows the price itself was refused.
// CoinUnlock is called directly because such a row shows no coin button.
TEST_F(LittleItemTest, AnUnreadablePriceSellsNothing) {
    engine::LogCapture log;
    LittleItem* row = Row("US004", "coin,video", "1e2");
    CoinStarManager::Instance()->SetCoinNum(1000);
    row->CoinUnlock();
    EXPECT_EQ(CoinStarManager::Instance()->CoinNum(), 1000);
    EXPECT_EQ(engine::Prefs::GetInt("US004unlock", 0), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a whole number"));
}

// The host must be told how the video behaves before the press that requests it. The unlock and
// the start follow once the half-second video has run.
TEST_F(LittleItemTest, AdvertUnlockInTheHallUnlocksAndStarts) {
    Host::Behaviour().videoFill = Fill{Fill::Mode::Ready, 0};
    Host::Behaviour().videoSeconds = 0.5;
    LittleItem* row = Row("US005", "video");
    Click(row->adBtn);
    EXPECT_EQ(HallCNManager::Instance()->loadAD->sn, "home");
    ASSERT_TRUE(StepUntil([] { return Scene() == "LoadGame"; }, 300));
    EXPECT_EQ(engine::Prefs::GetInt("US005unlock", 0), 1);
    EXPECT_EQ(row->unlockType, "Free");
    EXPECT_EQ(Buttons(row), "10001");
    EXPECT_EQ(mc->musicItem.musicId, "US005");
}

// With no HallCNManager there is no loadAD to go through: the press hides the advert button and
// the song stays locked.
TEST_F(LittleItemTest, AdvertUnlockOutsideTheHallHidesTheButton) {
    LittleItem* row = Row("US005", "video");
    engine::SceneManager::LoadSceneNow("GameResult");
    EXPECT_EQ(HallCNManager::Instance(), nullptr);
    Click(row->adBtn);
    EXPECT_FALSE(Shown(row, "PlayBtn/AD"));
    EXPECT_EQ(row->unlockType, "video");
}

// ADUnLockFree acts on a row sold by advert and leaves a "coin" row locked, with nothing stored.
// One frame is enough to show that no start is pending, since a start from the hall changes the
// scene on the next Step.
TEST_F(LittleItemTest, FreeUnlockFromTheResultScreenDoesNotStart) {
    LittleItem* video = Row("US005", "video");
    video->ADUnLockFree();
    EXPECT_EQ(Buttons(video), "10001");
    EXPECT_EQ(engine::Prefs::GetInt("US005unlock", 0), 1);
    LittleItem* other = Row("US006", "coin");
    other->ADUnLockFree();
    EXPECT_EQ(Buttons(other), "00010");
    EXPECT_EQ(engine::Prefs::GetInt("US006unlock", 0), 0);
    Step();
    EXPECT_EQ(Scene(), "Hall");
}

// From this screen the close event goes out during the press, but the scene load waits: it has not
// happened after 10 frames and must come within the next 30. The second press must not send
// another close.
TEST_F(LittleItemTest, StartFromTheResultScreenClosesItAndLoadsAfterAPause) {
    LittleItem* row = Row("US003", "Free");
    engine::SceneManager::LoadSceneNow("GameResult");
    int closes = 0;
    engine::GameObject* listener = engine::GameObject::Create("Listener");
    EventCenter::AddListener(EventEnum::CloseResult, listener, 1, [&](const std::any&) { ++closes; });
    Click(row->beginBtn);
    Click(row->beginBtn);
    EXPECT_EQ(closes, 1);
    // The closing screen may park its rows; the start still goes through.
    row->gameObject()->SetActive(false);
    Step(10);
    EXPECT_EQ(Scene(), "GameResult");
    ASSERT_TRUE(StepUntil([] { return Scene() == "LoadGame"; }, 30));
}

TEST_F(LittleItemTest, PreviewLoadsPlaysPausesAndResumes) {
    CacheAudio("US003");
    LittleItem* row = Row("US003", "Free");
    // The preview point is in milliseconds, so "1500" is checked below as 1.5 s. It is set after
    // init, so the row has to read it when the preview starts.
    row->item.ex_listen = "1500";
    Click(row->kuai);
    // Loading: spinner turning, both buttons hidden; another tap is ignored.
    EXPECT_TRUE(row->isdow);
    EXPECT_TRUE(Shown(row, "FM/fm/Dowloading"));
    EXPECT_FALSE(Shown(row, "FM/fm/Play"));
    EXPECT_FALSE(Shown(row, "FM/fm/Pause"));
    EXPECT_EQ(mc->nowPlaBgm.get(), row);
    Click(row->kuai);
    EXPECT_TRUE(row->isdow);
    EXPECT_FALSE(Shown(row, "FM/fm/Pause"));
    ASSERT_TRUE(StepUntil([&] { return !row->isdow; }));
    // Playing: pause shown, the clip named after the song plays from the preview point.
    EXPECT_TRUE(Shown(row, "FM/fm/Pause"));
    EXPECT_FALSE(Shown(row, "FM/fm/Dowloading"));
    engine::AudioSource* music = SoundManager::Instance()->_audioSource.get();
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name, "US003");
    EXPECT_TRUE(music->isPlaying());
    // The tolerance covers the playback that may already have passed since the clip started.
    EXPECT_NEAR(music->time(), 1.5f, 0.1f);

    Click(row->pause);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Shown(row, "FM/fm/Play"));
    // Play on the previewing row in the hall resumes without a reload.
    Click(row->play);
    EXPECT_FALSE(row->isdow);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(Shown(row, "FM/fm/Pause"));

    // Choosing another row returns this one to idle at once.
    LittleItem* other = Row("US004", "Free");
    // No frame is stepped before the checks, so the press on the new row must itself reset the old
    // one, including its highlight material.
    Click(other->kuai);
    EXPECT_TRUE(Shown(row, "FM/fm/Play"));
    EXPECT_FALSE(Shown(row, "FM/fm/Pause"));
    EXPECT_EQ(row->gameObject()->GetComponent<engine::ui::Image>()->material, nullptr);
    EXPECT_EQ(other->gameObject()->GetComponent<engine::ui::Image>()->material, other->lgChoose);
}

// Loading a clip takes time, so the row has to check again on arrival that it is still the
// previewed one and that the hall it was pressed in is still there.
TEST_F(LittleItemTest, ALateClipIsNotPlayed) {
    CacheAudio("US003");
    CacheAudio("US004");
    engine::AudioSource* music = SoundManager::Instance()->_audioSource.get();

    // Another row took over before the clip arrived: its play button comes back, nothing plays.
    LittleItem* first = Row("US003", "Free");
    Click(first->kuai);
    LittleItem* second = Row("US004", "Free");
    // Set directly instead of by pressing the second row, so no second load could start music and
    // blur the check.
    mc->nowPlaBgm = engine::Ref<LittleItem>(second);
    ASSERT_TRUE(StepUntil([&] { return !first->isdow; }));
    EXPECT_TRUE(Shown(first, "FM/fm/Play"));
    // Silence means either no clip on the shared source or one that is not playing.
    EXPECT_FALSE(music->clip() && music->isPlaying());

    // The hall was left and entered again while the clip loaded: the new hall stays quiet.
    mc->nowPlaBgm.Reset();
    LittleItem* row = Row("US005", "Free");
    CacheAudio("US005");
    Click(row->kuai);
    engine::SceneManager::LoadSceneNow("Hall");
    ASSERT_TRUE(StepUntil([&] { return !row->isdow; }));
    EXPECT_FALSE(music->clip() && music->isPlaying());
}

// Two stored stars light X1 and X2 and leave X3 without a sprite, while a stored 4 hides the whole
// star group.
TEST_F(LittleItemTest, StarsFavouriteLevelAndBeatMapName) {
    engine::SecurePrefs::SetInt("US003xj", 2);
    engine::SecurePrefs::SetInt("US004xj", 4);
    LittleItem* two = Row("US003", "Free", "", "hard");
    LittleItem* four = Row("US004", "Free");
    EXPECT_TRUE(Shown(two, "StarAndLevel/XJ"));
    auto star = [&](const char* name) {
        return two->transform()->Find(std::string("StarAndLevel/XJ/") + name)->gameObject()->GetComponent<engine::ui::Image>()->sprite;
    };
    EXPECT_EQ(star("X1"), sprites[3]);
    EXPECT_EQ(star("X2"), sprites[3]);
    EXPECT_EQ(star("X3"), nullptr);
    EXPECT_FALSE(Shown(four, "StarAndLevel/XJ"));

    // Compares the text's key and not its wording, so the check does not depend on the language
    // shown.
    EXPECT_EQ(two->transform()->Find("StarAndLevel/nandu/nanduText")->gameObject()->GetComponent<SetTextStr>()->GetKey(),
              "Hall_MusicItem_03");
    EXPECT_EQ(two->item.json_qbtr, "US003_hard.json");
    // An empty level falls back to easy. The level goes in before ".json", as in
    // "abc_superhard.json", and a name without that ending comes back unchanged.
    EXPECT_EQ(four->item.json_qbtr, "US004_easy.json");
    EXPECT_EQ(LittleItem::BeatMapName("a.js", ""), "a.js");
    EXPECT_EQ(LittleItem::BeatMapName("abc.json", "superhard"), "abc_superhard.json");

    auto heart = [&] { return two->transform()->Find("love")->gameObject()->GetComponent<engine::ui::Image>()->sprite; };
    EXPECT_EQ(heart(), sprites[1]);
    // Each call flips the stored flag and the heart together: unset to "yes", then "yes" to "no".
    two->SetLove();
    EXPECT_EQ(engine::SecurePrefs::GetString("US003love", ""), "yes");
    EXPECT_EQ(heart(), sprites[0]);
    two->SetLove();
    EXPECT_EQ(engine::SecurePrefs::GetString("US003love", ""), "no");
    EXPECT_EQ(heart(), sprites[1]);
}

// A name takes its own width in its view: one wider than the view scrolls
// from the view's left edge while its row previews, one that fits stays
// at that edge.
TEST_F(LittleItemTest, LongNamesScrollOnlyWhilePreviewing) {
    struct Case {
        const char* id;
        const char* name;
        bool scrolls;
    };
    const Case cases[] = {
        {"US003", "Neon Rain", false},
        {"US004", "A Very Long Song Name That Runs Well Past Its View", true},
        {"US005", "星光夜路上的节拍与我们永不停息的歌", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed before Row, which copies the entry.
        mc->itemList.at(c.id).musicName = c.name;
        CacheAudio(c.id);
        LittleItem* row = Row(c.id, "Free");
        auto* view = row->viewRect_music.get();
        auto* text = row->textRect_music_name.get();
        // Confirms that the sample name really falls on the expected side of the view's width
        // before any movement is judged.
        EXPECT_EQ(text->rect().width > view->rect().width, c.scrolls);
        // Positions are measured from the view's centre, so a view 200 wide has its left edge at
        // -100.
        const float left = -0.5f * view->rect().width;
        // As in a list, the row is shown only once its preview plays.
        row->gameObject()->SetActive(false);
        Click(row->kuai);
        ASSERT_TRUE(StepUntil([&] { return !row->isdow; }));
        row->gameObject()->SetActive(true);
        Step();
        if (c.scrolls) {
            EXPECT_LE(text->localPosition().x, left);
            EXPECT_GT(text->localPosition().x, left - 10) << "starts from the view's left edge";
            Step(60);
            EXPECT_LT(text->localPosition().x, left - 50) << "a second moves it well along";
        } else {
            EXPECT_FLOAT_EQ(text->localPosition().x, left);
        }
        // The singer fits its view: it never moves.
        EXPECT_FLOAT_EQ(row->textRect_singer_name->localPosition().x, -0.5f * row->viewRect_singer->rect().width);
        // A paused preview puts the name back.
        Click(row->pause);
        Step();
        EXPECT_FLOAT_EQ(text->localPosition().x, left);
    }
}

// The name is as wide as its glyphs draw: one just too wide for its view
// scrolls while the row previews, one a letter shorter stays at the edge.
TEST_F(LittleItemTest, ANameJustTooWideScrollsAndOneJustShortDoesNot) {
    // This row is there to be measured: its view width and text component give the two names on
    // either side of the limit.
    LittleItem* first = Row("US003", "Free");
    const float viewWidth = first->viewRect_music->rect().width;
    const testsupport::NamesAround names = testsupport::NamesAroundWidth(
        viewWidth, *first->textRect_music_name->gameObject()->GetComponent<engine::ui::Text>());
    for (const std::string& name : {names.over, names.under}) {
        SCOPED_TRACE(name);
        mc->itemList.at("US004").musicName = name;
        CacheAudio("US004");
        LittleItem* row = Row("US004", "Free");
        row->gameObject()->SetActive(false);
        Click(row->kuai);
        ASSERT_TRUE(StepUntil([&] { return !row->isdow; }));
        row->gameObject()->SetActive(true);
        Step(30);
        // One comparison for both names: the wider must have moved left of the edge, the shorter
        // must not.
        EXPECT_EQ(row->textRect_music_name->localPosition().x < -0.5f * viewWidth, name == names.over);
        // Both names use the same song, so the preview is stopped before the next row is built.
        Click(row->pause);
        Step();
    }
}

} // namespace
