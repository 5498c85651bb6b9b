/*
 * Checks the coin and star wallet, its change callbacks, the counter text, the skin bonuses, the
 * count of songs played and the fading coin counter. The wallet tests call StartInit before they
 * read or set a count, and again after Restart, because a value proves to be saved only when a
 * newly started wallet reads it back. Where a fade or a destroyed object is involved, Step runs
 * frames before the result is checked.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/MoneyPar.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SetCoinNum.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
// Has no behaviour of its own: a callback needs an owner, and here only the owner's identity and
// lifetime matter.
struct Listener : Component {};
class PlayerAndWalletTest : public testsupport::EngineTest {};
} // namespace

TEST_F(PlayerAndWalletTest, AFreshWalletHas200CoinsAndSavesEveryChange) {
    CoinStarManager* w = CoinStarManager::Instance();
    w->StartInit();
    EXPECT_EQ(w->CoinNum(), 200);
    EXPECT_EQ(w->StarNum(), 0);
    w->SetCoinNum(35);
    w->SetStarNum(6);
    // 35 and 6 differ from the starting 200 and 0, so a wallet that merely started afresh after
    // this would fail the checks below.
    Restart();
    w = CoinStarManager::Instance();
    w->StartInit();
    EXPECT_EQ(w->CoinNum(), 35);
    EXPECT_EQ(w->StarNum(), 6);
}

TEST_F(PlayerAndWalletTest, CallbacksRunOncePerOwnerInOrderAndDieWithTheirOwner) {
    CoinStarManager* w = CoinStarManager::Instance();
    w->StartInit();
    std::vector<std::string> calls;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    w->AddCoinCB(a, [&] { calls.push_back("a"); });
    w->AddCoinCB(b, [&] { calls.push_back("b"); });
    // The owner a already has a callback, so this one is dropped: the change to 10 gives "a", "b"
    // and no "a again".
    w->AddCoinCB(a, [&] { calls.push_back("a again"); });
    w->SetCoinNum(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    w->SetStarNum(1); // the star list is separate
    EXPECT_TRUE(calls.empty());
    Object::Destroy(a->gameObject());
    // The frame has to run before the next change, so that a is really gone when the wallet walks
    // its callbacks.
    Step();
    w->SetCoinNum(11);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));

    // A callback that registers another during the call: the list is walked
    // over a copy, so the newcomer runs from the next change on.
    calls.clear();
    auto* c = GameObject::Create("c")->AddComponent<Listener>();
    auto* d = GameObject::Create("d")->AddComponent<Listener>();
    w->AddCoinCB(c, [&, w, d] {
        calls.push_back("c");
        w->AddCoinCB(d, [&] { calls.push_back("d"); });
    });
    w->SetCoinNum(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
    calls.clear();
    // d now runs from the registration made during the change to 12, while c tries to register it
    // once more in the same walk.
    w->SetCoinNum(13);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(PlayerAndWalletTest, CounterTextsFollowTheWallet) {
    CoinStarManager::Instance()->StartInit();
    GameObject* go = ui::CreateUI("coins");
    auto* text = go->AddComponent<ui::Text>();
    // The counter fills its text as soon as it is added: 200 is expected without a step or a
    // change of coins.
    go->AddComponent<SetCoinNum>();
    EXPECT_EQ(text->text, "200");
    CoinStarManager::Instance()->SetCoinNum(1234);
    EXPECT_EQ(text->text, "1234");
    Object::Destroy(go);
    Step();
    CoinStarManager::Instance()->SetCoinNum(5); // the destroyed counter is not called
}

TEST_F(PlayerAndWalletTest, BonusesComeFromTheEquippedRows) {
    PlayerCenter* p = PlayerCenter::Instance();
    p->SetWeaponIndex(1);
    p->SetFaceIndex(1);
    EXPECT_FLOAT_EQ(p->AddScoreBuff(), 5.0f);
    EXPECT_EQ(p->AddHPBuff(), 1);
    EXPECT_EQ(p->ChooseAddHPBuff(), 0); // nothing tried on
    // Face row 0 gives 0 although the equipped face 1 gives 1, so the preview bonus follows what
    // is tried on, not what is worn.
    p->chooseFcIdx = 0;
    EXPECT_EQ(p->ChooseAddHPBuff(), 0);
    p->chooseWpIdx = 1;
    EXPECT_FLOAT_EQ(p->ChooseAddScoreBuff(), 5.0f);
}

TEST_F(PlayerAndWalletTest, ASavedSkinWithoutARowFallsBackToTheFirstRow) {
    PlayerCenter* p = PlayerCenter::Instance();
    // Written straight to the saved settings, past SetWeaponIndex, to get an index for which the
    // table has no row.
    SecurePrefs::SetInt("weaponIndex", 999);
    EXPECT_FLOAT_EQ(p->AddScoreBuff(), 0.0f); // row 0, the free weapon
    EXPECT_EQ(p->WeaponIndex(), 999);         // the saved value is kept as it is
}

TEST_F(PlayerAndWalletTest, PlayingTheSameSongTwiceCountsOnce) {
    PlayerCenter* p = PlayerCenter::Instance();
    p->SetLevelExpend("US001");
    p->SetLevelExpend("US001");
    p->SetLevelExpend("US002");
    // Three plays of two songs give 2, and the entry for US001 stays at 1 after its second play.
    EXPECT_EQ(SecurePrefs::GetInt("expendCount", 0), 2);
    EXPECT_EQ(Prefs::GetInt("US001expend", 0), 1);
}

TEST_F(PlayerAndWalletTest, TheCoinCounterStaysWhileCoinsAreFlying) {
    GameObject* go = ui::CreateUI("MoneyPar");
    auto* group = go->AddComponent<ui::CanvasGroup>();
    auto* money = go->AddComponent<MoneyPar>();
    money->canvas_g = group;
    group->alpha = 0;
    money->Anim();
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // While anim2 is set, CloseAnim leaves the group at alpha 1. The same call fades it to 0 once
    // the flag is cleared.
    money->anim2 = true;
    money->CloseAnim();
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    money->anim2 = false;
    money->CloseAnim();
    Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}
