/*
 * Runs skin cards, weapon models, equipped bonuses and advert unlocks through their real
 * components and compares the outcome with keys, labels and log lines. Item rows come from
 * SkinTables and ownership is read back through SkinOwnership, so a test sees what a component
 * wrote as well as what it shows. One fixture supplies a bare canvas for cards; the other loads a
 * scene with an advert overlay whose videos last half a second. The advert tests go Choose, Press,
 * Watch, because an advert completes during the frames that Watch steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/FaceItem.h"
#include "cosmetics/SkinAdUnlock.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/WeaponItem.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "run/ScoreManager.h"
#include "sdk/LoadingAD.h"
#include "sdk/SdkUiContent.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

class SkinItemsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterCosmeticsContent();
        canvas = engine::ui::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }

    // Card has to be the component that the kind's template carries (WeaponItem for Weapon,
    // FaceItem for Face), as the result of GetComponent is returned unchecked. The card comes back
    // without a row; a test assigns one before calling Init.
    template <typename Card>
    Card* MakeCard(SkinKind kind) {
        GameObject* go = engine::Instantiate(*engine::Resources::LoadTemplate(SkinCardTemplate(kind)),
                                             canvas->transform());
        return go->GetComponent<Card>();
    }
    // Reads the lock's own flag, so the answer does not depend on whether the card above it is
    // active.
    static bool LockShown(SkinItem* card) { return card->Child("lock")->activeSelf(); }

    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(SkinItemsTest, ACardUnlocksFreeAndPassedPlayCountItemsAndWritesTheirKeys) {
    ConfigCenter::Instance()->SetPlay_num(5);

    auto* free = MakeCard<WeaponItem>(SkinKind::Weapon);
    free->tableWeapons = SkinTables::Weapon(0);
    // Without this check the HasKey after Init would not prove that Init wrote the key.
    ASSERT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 0));
    free->Init();
    EXPECT_FALSE(LockShown(free));
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 0));
    EXPECT_EQ(free->scoreAddNum->text, "+0%");
    EXPECT_TRUE(free->level_img->sprite);

    // Weapon 3 needs 5 plays: at 5 the card still shows the lock.
    auto* played = MakeCard<WeaponItem>(SkinKind::Weapon);
    played->tableWeapons = SkinTables::Weapon(3);
    played->Init();
    EXPECT_TRUE(LockShown(played));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 3));
    EXPECT_EQ(played->scoreAddNum->text, "+10%");
    // One play later the card unlocks when it is enabled again.
    ConfigCenter::Instance()->SetPlay_num(6);
    // Switching the card off and on takes the enabling path; Init is not called a second time, so
    // the new play count has to be read there.
    played->gameObject()->SetActive(false);
    played->gameObject()->SetActive(true);
    EXPECT_FALSE(LockShown(played));
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 3));

    // A face card's bonus is whole hearts, without "%".
    auto* face = MakeCard<FaceItem>(SkinKind::Face);
    face->tableFace = SkinTables::Face(1);
    // The lock check also has to work before Init. No key was written for face 1, so it stays
    // locked after both calls.
    face->CheckLock();
    face->Init();
    EXPECT_TRUE(LockShown(face));
    EXPECT_EQ(face->hpaddNum->text, "+1");

    // A card without a row does nothing.
    auto* empty = MakeCard<FaceItem>(SkinKind::Face);
    // tableFace is left unset here, so both Init and enabling must cope with a missing row: the
    // lock stays on and the bonus text stays empty.
    empty->Init();
    empty->gameObject()->SetActive(false);
    empty->gameObject()->SetActive(true);
    EXPECT_TRUE(LockShown(empty));
    EXPECT_EQ(empty->hpaddNum->text, "");
}

// Every item has its picture, its rarity badge and, for faces, the hall
// icon named by the index written twice; every kind has its "wait" picture.
TEST_F(SkinItemsTest, ThePackageHoldsThePicturesOfEveryItem) {
    for (SkinKind kind : {SkinKind::Weapon, SkinKind::Cloth, SkinKind::Face}) {
        EXPECT_TRUE(engine::Texture2D::Load(SkinWaitPicturePath(kind))) << SkinTableName(kind);
        for (const SkinRow& row : SkinTables::Rows(kind)) {
            SCOPED_TRACE(SkinOwnership::Key(kind, row.Index));
            EXPECT_TRUE(engine::Texture2D::Load(SkinPicturePath(kind, row.Index)));
            EXPECT_TRUE(engine::Texture2D::Load("PJ/" + row.Level));
            // The two strings are joined, not added: index 3 gives "33".
            if (kind == SkinKind::Face)
                EXPECT_TRUE(engine::Texture2D::Load("Res/faceImg/" + std::to_string(row.Index) + std::to_string(row.Index)));
        }
    }
}

TEST_F(SkinItemsTest, AWeaponIndexWithoutAModelIsLoggedAndIgnored) {
    PlayerCenter::Instance()->SetWeaponIndex(7); // saved, but this holder has three models
    GameObject* holder = GameObject::Create("roleWpPar");
    // All models start inactive, so one that is on later was switched on by the component.
    for (int i = 0; i < 3; ++i) GameObject::Create("weapon" + std::to_string(i), holder->transform())->SetActive(false);
    auto* models = holder->AddComponent<WeaponMatChange>();
    // Collects every active index instead of the first, so two models left on together would fail
    // the comparisons too.
    auto shown = [&] {
        std::vector<int> on;
        for (int i = 0; i < 3; ++i)
            if (holder->transform()->GetChild(i)->gameObject()->activeSelf()) on.push_back(i);
        return on;
    };

    engine::LogCapture log;
    // The saved index 7 is applied during this step, which is why the log capture is created
    // before it.
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no weapon model 7"));
    EXPECT_EQ(models->oldIndex, -1);
    EXPECT_TRUE(shown().empty());

    models->ChangeWeaponMat(1);
    EXPECT_EQ(shown(), std::vector<int>{1});
    // 3 is one past the last model, -1 is the value oldIndex has while nothing is shown, and 99 is
    // far outside. Each must leave model 1 on and oldIndex unchanged.
    for (int bad : {3, -1, 99}) {
        // Drops the earlier warnings so that the match below comes from this round's call.
        log.Clear();
        models->ChangeWeaponMat(bad);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no weapon model " + std::to_string(bad)));
        EXPECT_EQ(shown(), std::vector<int>{1});
        EXPECT_EQ(models->oldIndex, 1);
    }
    // Refused indices must not block a later valid one: 1 goes off as 2 comes on.
    models->ChangeWeaponMat(2);
    EXPECT_EQ(shown(), std::vector<int>{2});
}

// Equipped skins are saved; after a restart the run reads their bonuses and
// adds them in exact integers (12.5 % on 1000 is 1125, 5 % on 33 rounds up to 35).
TEST_F(SkinItemsTest, EquippedSkinsAndTheirBonusesSurviveARestartAndReachTheRun) {
    SkinOwnership::Equip(SkinKind::Weapon, 4, false); // 12.5 % score
    SkinOwnership::Equip(SkinKind::Cloth, 1, false);  // 5 % coins
    SkinOwnership::Equip(SkinKind::Face, 1, true);    // 1 heart
    // The heart counts as soon as the face is equipped: 2 base hearts plus 1.
    EXPECT_EQ(PlayerCenter::Instance()->hp, 3);

    Restart();
    // Fetched after Restart so that no pointer from before it is used; Init runs before the
    // bonuses are read.
    PlayerCenter* player = PlayerCenter::Instance();
    player->Init();
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 4);
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Cloth), 1);
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Face), 1);
    EXPECT_FLOAT_EQ(player->AddScoreBuff(), 12.5f);
    EXPECT_FLOAT_EQ(player->AddCoinBuff(), 5.0f);
    EXPECT_EQ(player->AddHPBuff(), 1);

    auto* run = GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
    struct Case {
        int score, coins, scoreAfter, coinsAfter;
    };
    // Fractions round up: 1001 with 12.5 % is 1126.125 and becomes 1127, where rounding to nearest
    // would give 1126. Exact results must not gain one: 8 becomes 9 and 20 becomes 21, and 0 stays
    // 0.
    for (const Case& c : {Case{1000, 33, 1125, 35}, Case{8, 20, 9, 21}, Case{0, 0, 0, 0}, Case{1001, 40, 1127, 42}}) {
        run->score = c.score;
        run->getCoinNum = c.coins;
        run->ScoreAddInWeapon();
        run->CoinAddInCloth();
        EXPECT_EQ(run->score, c.scoreAfter) << c.score;
        EXPECT_EQ(run->getCoinNum, c.coinsAfter) << c.coins;
    }
}

namespace {

// A real advert overlay answered by the stand-in host.
class SkinAdvertTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content is registered before the scene loads, because the scene's builder creates
        // the advert overlay.
        RegisterSdkUiContent();
        engine::SceneManager::Register("Ads", [] {
            testsupport::CanvasWithAdvertOverlay();
        });
        engine::SceneManager::LoadSceneNow("Ads");
        engine::Host::Behaviour().videoFill = engine::HostBehaviour::Fill{engine::HostBehaviour::Fill::Mode::Ready, 0};
        engine::Host::Behaviour().videoSeconds = 0.5;
    }
    static LoadingAD* Overlay() {
        return GameObject::Find("Canvas")->transform()->Find("LoadingAD(Clone)")->gameObject()->GetComponent<LoadingAD>();
    }
    // Lets the advert requested last play to its end (0.5 s of video).
    void Watch() {
        // `shown` holds the videos already waited for, so a higher host count means a new one has
        // started. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(StepUntil([this] { return engine::Host::CallCount("showVideo") > shown; }, 120));
        ++shown;
        Step(45);
    }
    bool Press(SkinAdUnlock& button) {
        // `steps` counts calls of the callback that the first of two adverts triggers; `unlocked`
        // gathers the keys of rows passed to the other. Both capture the fixture, so they stay
        // valid when the advert completes frames later.
        return button.Press(Overlay(), EnumADName::shop, [this] { ++steps; },
                            [this](const SkinRow& row) { unlocked.push_back(SkinOwnership::Key(row.kind, row.Index)); });
    }
    int steps = 0;
    int shown = 0;
    std::vector<std::string> unlocked;
};

} // namespace

TEST_F(SkinAdvertTest, TwoAdvertsUnlockAndChoosingAgainStartsOver) {
    SkinAdUnlock button;
    const SkinRow two = *SkinTables::Row(SkinKind::Weapon, 5); // "video", 2
    button.Choose(two, 2);
    EXPECT_EQ(button.LabelKey(), "AD2s");
    ASSERT_TRUE(Press(button));
    EXPECT_EQ(Overlay()->sn, "shop");
    EXPECT_FALSE(Overlay()->fail);
    Watch();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(button.LabelKey(), "AD1s");
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 5));

    // Choosing it again loses the first advert.
    button.Choose(two, 2);
    EXPECT_EQ(button.LabelKey(), "AD2s");
    Press(button);
    Watch();
    Press(button);
    Watch();
    // Three adverts were watched but there is one unlock: the first took the count from 2 to 1,
    // choosing again put it back to 2, and the next two finished it.
    EXPECT_EQ(unlocked, std::vector<std::string>{"weapon5"});
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 5));

    SkinAdUnlock idle;
    EXPECT_FALSE(Press(idle)); // nothing chosen: nothing requested
}

// The item an advert is for is taken at the press, not when it completes.
TEST_F(SkinAdvertTest, AnAdvertCompletingAfterAnotherItemWasChosenActsOnItsOwnItem) {
    SkinAdUnlock button;
    button.Choose(*SkinTables::Row(SkinKind::Face, 2), 1);
    Press(button);
    button.Choose(*SkinTables::Row(SkinKind::Face, 5), 2); // chosen while the advert plays
    Watch();
    EXPECT_EQ(unlocked, std::vector<std::string>{"face2"});
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Face, 5));
    // This label belongs to face 5: the advert for face 2 unlocked its own item and took nothing
    // off the new count of 2.
    EXPECT_EQ(button.LabelKey(), "AD2s");

    // The first of two, completing after another choice, moves nothing on.
    Press(button);
    button.Choose(*SkinTables::Row(SkinKind::Face, 3), 2);
    Watch();
    // Zero covers the whole test: neither the advert that unlocked face 2 nor the one begun for
    // face 5 reported a step for the item chosen afterwards.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(button.LabelKey(), "AD2s");
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Face, 5));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Face, 3));
}
