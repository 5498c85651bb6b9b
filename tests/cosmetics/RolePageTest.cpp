#include <string>

#include <gtest/gtest.h>

#include "cosmetics/ClothItem.h"
#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/FaceItem.h"
#include "cosmetics/GameBuff.h"
#include "cosmetics/GameChooseAnim.h"
#include "cosmetics/RolePage.h"
#include "cosmetics/SkinItem.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinTables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventCenter.h"
#include "foundation/SetTextStr.h"
#include "run/GameSceneHooks.h"
#include "tests/run/GamePagesFixture.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// The run's "Game" scene with its canvas, the role page filled by the
// cosmetics, and a parent of eight weapon models. The skin tables are the
// packaged ones (eight items a kind: 0 "free", 1, 4 and 7 "coin", 2 "video"
// 1, 5 "video" 2, 3 and 6 "play_num"; weapon bonuses 0, 5, 5, 10, 12.5, 15,
// 20, 25 %).
class RolePageTest : public runpages::GamePagesTest {
protected:
    void SetUp() override {
        GamePagesTest::SetUp();
        RegisterCosmeticsContent();
        RegisterRolePage();
        engine::SceneManager::Register("Game", [] {
            auto* registry = GameObject::Create("GameScriptNodeManager")->AddComponent<GameScriptNodeManager>();
            GameObject* player = GameObject::Create("Player");
            player->AddComponent<engine::Animator>();
            registry->role = player->AddComponent<Role>();
            GameObject* models = GameObject::Create("roleWpPar");
            for (int i = 0; i < 8; ++i) GameObject::Create("wp" + std::to_string(i), models->transform());
            registry->roleWpPar = models;
            BuildGameCanvas(*registry);
        });
        engine::Host::Behaviour().videoFill = engine::HostBehaviour::Fill{engine::HostBehaviour::Fill::Mode::Ready, 0};
        engine::Host::Behaviour().videoSeconds = 0.5;
    }
    void TearDown() override {
        GameSceneHooks::BuildRolePage() = nullptr;
        GamePagesTest::TearDown();
    }

    static std::string Name(SkinKind k) {
        switch (k) {
        case SkinKind::Weapon: return "weapons";
        case SkinKind::Cloth: return "cloths";
        case SkinKind::Face: return "faces";
        }
        return "";
    }
    static std::string Frame() { return "RolePage/UserPar/Pars/"; }
    static RolePageStrip* Strip(SkinKind k) {
        return Obj(Frame() + Name(k) + "View/" + Name(k))->GetComponent<RolePageStrip>();
    }
    static GameObject* Card(SkinKind k, int i) {
        return Strip(k)->transform()->children()[static_cast<std::size_t>(i)]->gameObject();
    }
    static GameObject* Button(SkinKind k, const char* name) { return Obj(Frame() + Name(k) + "Btns/" + name); }
    static void Click(SkinKind k, const char* name) { Button(k, name)->GetComponent<ui::Button>()->onClick.Invoke(); }
    // The button row as shown: "USE", "inUse", or the AD label's key.
    static std::string Row(SkinKind k) {
        std::string s;
        if (Button(k, "USE")->activeSelf()) s += "USE";
        if (Button(k, "isUse")->activeSelf()) s += "inUse";
        if (Button(k, "AD")->activeSelf())
            s += Button(k, "AD")->transform()->Find("Text")->gameObject()->GetComponent<SetTextStr>()->GetKey();
        return s;
    }
    static std::string Desc(SkinKind k) { return Obj(Frame() + Name(k) + "Desc")->GetComponent<ui::Text>()->text; }
    static bool Model(int i) {
        return GameObject::Find("roleWpPar")->transform()->children()[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
    }
    static ui::RectTransform* Rect(const std::string& path) {
        return static_cast<ui::RectTransform*>(Obj(path)->transform());
    }
    // Whether the card is drawn as the chosen one: glow on, grown and lifted.
    static bool Raised(SkinKind k, int i) {
        GameObject* card = Card(k, i);
        const bool glow = card->GetComponent<SkinItem>()->Child("img")->activeSelf();
        const float scale = card->transform()->localScale().x;
        const float pivot = static_cast<ui::RectTransform*>(card->transform())->pivot.y;
        EXPECT_EQ(glow, scale == RolePageStrip::kChosenScale) << Name(k) << " card " << i;
        EXPECT_EQ(glow, pivot == 0.65f) << Name(k) << " card " << i;
        return glow;
    }
    void Watch() {
        ASSERT_TRUE(StepUntil([this] { return engine::Host::CallCount("showVideo") > shown; }, 120));
        ++shown;
        Step(45);
    }
    int shown = 0;
};

} // namespace

TEST_F(RolePageTest, StripsDressTheCharacterAndTheChosenCardGrowsWithItsName) {
    SkinOwnership::Equip(SkinKind::Weapon, 1, false);
    Open(3);
    EXPECT_EQ(Strip(SkinKind::Weapon)->transform()->children().size(), 8u);
    EXPECT_EQ(Strip(SkinKind::Cloth)->transform()->children().size(), 8u);
    EXPECT_FALSE(Card(SkinKind::Face, 4)->activeSelf());
    EXPECT_FALSE(Card(SkinKind::Face, 6)->activeSelf());
    // The equipped weapon's model is on, its card raised, with its name and
    // only the in-use badge.
    EXPECT_TRUE(Model(1));
    EXPECT_FALSE(Model(0));
    EXPECT_TRUE(Raised(SkinKind::Weapon, 1));
    EXPECT_EQ(Desc(SkinKind::Weapon), "Neon Sword");
    EXPECT_EQ(Row(SkinKind::Weapon), "inUse");
    EXPECT_EQ(Desc(SkinKind::Face), "Smile");

    // A card press previews at once; the card left sinks back.
    Strip(SkinKind::Weapon)->ChildChoose(2);
    Step(8);
    EXPECT_TRUE(Model(2));
    EXPECT_FALSE(Model(1));
    EXPECT_TRUE(Raised(SkinKind::Weapon, 2));
    EXPECT_FALSE(Raised(SkinKind::Weapon, 1));
    EXPECT_EQ(Card(SkinKind::Weapon, 1)->transform()->localScale().x, RolePageStrip::kLeftScale);
    EXPECT_EQ(Desc(SkinKind::Weapon), "Ice Crystal Blade");
    EXPECT_EQ(Row(SkinKind::Weapon), "AD");

    // Two quick presses: only the last card stays raised.
    Strip(SkinKind::Weapon)->ChildChoose(0);
    Strip(SkinKind::Weapon)->ChildChoose(3);
    Step(8);
    EXPECT_FALSE(Raised(SkinKind::Weapon, 0));
    EXPECT_TRUE(Raised(SkinKind::Weapon, 3));
    EXPECT_EQ(Strip(SkinKind::Weapon)->carousel()->selected(), 3);

    Strip(SkinKind::Weapon)->ChildChoose(0);
    ASSERT_EQ(Row(SkinKind::Weapon), "USE");
    Click(SkinKind::Weapon, "USE");
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 0);
    EXPECT_EQ(Row(SkinKind::Weapon), "inUse");
}

// The bonus panel's total uses the item tried on; its difference is against
// the equipped item, coloured and with the arrow of its sign.
TEST_F(RolePageTest, TheBonusPanelShowsTheTotalAndDifferenceOfTheCardPressed) {
    struct Case {
        SkinKind kind;
        int equipped, press;
        bool extraHearts; // the start page's two hearts bought
        const char* total;
        const char* diff;
        int sign;
    };
    using K = SkinKind;
    const Case cases[] = {
        {K::Weapon, 0, 4, false, "112.5%", "+12.5%", 1},
        {K::Weapon, 4, 1, false, "105%", "-7.5%", -1},
        {K::Cloth, 0, 7, false, "130%", "+30%", 1},
        {K::Cloth, 1, 2, false, "105%", "", 0},
        {K::Face, 3, 1, false, "3", "-1", -1},
        {K::Face, 0, 3, true, "6", "+2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind) + " press " + std::to_string(c.press));
        SkinOwnership::Equip(c.kind, c.equipped, false);
        PlayerCenter::Instance()->isadhp = c.extraHearts;
        Open(3);
        Strip(c.kind)->ChildChoose(c.press);
        GameBuff* panel = GameBuff::Instance();
        EXPECT_EQ(panel->Total(c.kind)->text, c.total);
        EXPECT_EQ(panel->Sub(c.kind)->text, c.diff);
        EXPECT_EQ(panel->Up(c.kind)->activeSelf(), c.sign > 0);
        EXPECT_EQ(panel->Down(c.kind)->activeSelf(), c.sign < 0);
        if (c.sign != 0) {
            EXPECT_EQ(panel->Sub(c.kind)->color, c.sign > 0 ? RolePageStrip::kAddBuff : RolePageStrip::kSubBuff);
        }
        // Enabled again, the panel shows the equipped totals, without the extra hearts.
        panel->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
        const int hearts = 2 + PlayerCenter::Instance()->AddHPBuff();
        EXPECT_EQ(panel->hp->text, std::to_string(hearts));
        // Using the item clears its difference.
        if (Row(c.kind) == "USE") {
            Click(c.kind, "USE");
            EXPECT_EQ(panel->Sub(c.kind)->text, "");
            EXPECT_FALSE(panel->Up(c.kind)->activeSelf());
            EXPECT_FALSE(panel->Down(c.kind)->activeSelf());
        }
    }
}

TEST_F(RolePageTest, ThePageOpensAndClosesWithItsPartsAndBackReturnsToTheEquippedItems) {
    Open(3);
    ui::Press("Canvas/StartInit/rolepar/roleChoose");
    Step(20);
    auto* anim = Obj("RolePage")->GetComponent<GameChooseAnim>();
    auto open = [&](bool shown) {
        EXPECT_EQ(Rect("RolePage/UserPar")->anchoredPosition.y, shown ? 0.0f : -100.0f);
        EXPECT_EQ(Rect("RolePage/UserPar/Pars")->localScale().x, shown ? 1.0f : 0.0f);
        EXPECT_EQ(anim->Btns->fillAmount, shown ? 1.0f : 0.0f);
        EXPECT_EQ(Rect("RolePage/UserPar/Btns/weapon")->localScale().x, shown ? 1.0f : 0.0f);
        EXPECT_EQ(Rect("RolePage/UserPar/Btns/Cloth")->localScale().x, shown ? 1.0f : 0.0f);
        EXPECT_EQ(Rect("RolePage/buffs")->anchoredPosition.x, shown ? anim->nei : anim->wai);
    };
    ASSERT_TRUE(Shown(GameUIManager::RolePage));
    open(true);

    // Previews left with back: the character wears the equipped items again.
    Strip(SkinKind::Weapon)->ChildChoose(5);
    Strip(SkinKind::Cloth)->ChildChoose(3);
    Step(8);
    ASSERT_TRUE(GameBuff::Instance()->scoreaddimg->activeSelf());
    ui::Press("Canvas/RolePage/back");
    EXPECT_FALSE(GameBuff::Instance()->scoreaddimg->activeSelf());
    EXPECT_FALSE(GameBuff::Instance()->coinaddimg->activeSelf());
    EXPECT_TRUE(Model(0));
    EXPECT_FALSE(Model(5));
    for (SkinKind k : {SkinKind::Weapon, SkinKind::Cloth}) {
        EXPECT_EQ(Strip(k)->carousel()->selected(), 0);
        EXPECT_EQ(Row(k), "inUse");
        EXPECT_EQ(SkinOwnership::Equipped(k), 0);
    }
    Step(8);
    EXPECT_TRUE(Raised(SkinKind::Weapon, 0));
    EXPECT_FALSE(Raised(SkinKind::Weapon, 5));
    Step(20);
    EXPECT_FALSE(Shown(GameUIManager::RolePage));
    EXPECT_TRUE(Shown(GameUIManager::StartInit));
    open(false);

    // Opened again, it comes back whole.
    ui::Press("Canvas/StartInit/rolepar/roleChoose");
    Step(20);
    open(true);
}

// The advert unlocks and equips the card it was pressed for; the card
// chosen since keeps its preview and its own button row, and its difference
// is now against the new equipped item.
TEST_F(RolePageTest, AnAdvertCompletingAfterAnotherCardWasPressedUnlocksItsOwnCard) {
    Open(3);
    Strip(SkinKind::Weapon)->ChildChoose(2); // "video" 1, +5 %
    ASSERT_EQ(Row(SkinKind::Weapon), "AD");
    Click(SkinKind::Weapon, "AD");
    Strip(SkinKind::Weapon)->ChildChoose(5); // "video" 2, +15 %
    Watch();
    EXPECT_TRUE(SkinOwnership::HasKey(SkinKind::Weapon, 2));
    EXPECT_FALSE(SkinOwnership::HasKey(SkinKind::Weapon, 5));
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Weapon), 2);
    EXPECT_FALSE(Card(SkinKind::Weapon, 2)->GetComponent<SkinItem>()->Child("lock")->activeSelf());
    EXPECT_TRUE(Card(SkinKind::Weapon, 5)->GetComponent<SkinItem>()->Child("lock")->activeSelf());
    EXPECT_TRUE(Model(5));
    EXPECT_EQ(Row(SkinKind::Weapon), "AD2s");
    EXPECT_EQ(GameBuff::Instance()->scoreSub->text, "+10%");
    EXPECT_EQ(GameBuff::Instance()->score->text, "115%");
}

// What the role page equips is saved: after a restart the page starts on it,
// the panel shows its bonuses and the run adds them in exact integers.
TEST_F(RolePageTest, SkinsEquippedHereSurviveARestartAndReachTheRun) {
    SkinOwnership::WriteKey(SkinKind::Weapon, 4); // +12.5 % score
    SkinOwnership::WriteKey(SkinKind::Cloth, 7);  // +30 % coins
    Open(3);
    Strip(SkinKind::Weapon)->ChildChoose(4);
    Click(SkinKind::Weapon, "USE");
    Strip(SkinKind::Cloth)->ChildChoose(7);
    Click(SkinKind::Cloth, "USE");

    Restart();
    Open(3);
    EXPECT_TRUE(Model(4));
    EXPECT_EQ(Strip(SkinKind::Weapon)->carousel()->selected(), 4);
    EXPECT_EQ(Strip(SkinKind::Cloth)->carousel()->selected(), 7);
    EXPECT_TRUE(Raised(SkinKind::Cloth, 7));
    EXPECT_EQ(Row(SkinKind::Weapon), "inUse");
    EXPECT_EQ(GameBuff::Instance()->score->text, "112.5%");
    EXPECT_EQ(GameBuff::Instance()->coin->text, "130%");

    auto* run = GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
    run->score = 1001;
    run->getCoinNum = 33;
    run->ScoreAddInWeapon();
    run->CoinAddInCloth();
    EXPECT_EQ(run->score, 1127);      // 1126.125 rounds up
    EXPECT_EQ(run->getCoinNum, 43);   // 42.9 rounds up
}

TEST_F(RolePageTest, ANewPlayersFaceStripStaysEmpty) {
    Open(0);
    EXPECT_TRUE(Strip(SkinKind::Face)->transform()->children().empty());
    EXPECT_EQ(Strip(SkinKind::Face)->carousel(), nullptr);
    EXPECT_EQ(Strip(SkinKind::Cloth)->transform()->children().size(), 8u);
    // The hearts total comes from the panel itself.
    EXPECT_EQ(GameBuff::Instance()->hp->text, "2");
}

// The centring brings the card chosen last to the middle of the strip's
// view, once per choice.
TEST_F(RolePageTest, CentringMovesTheStripOntoTheCardChosenLast) {
    Open(3);
    RolePageStrip* strip = Strip(SkinKind::Cloth);
    auto* view = static_cast<ui::RectTransform*>(strip->transform()->parent());
    EXPECT_EQ(strip->offsetX(), view->rect().width / 2.0f);
    strip->ChildChoose(6);
    strip->Centre();
    Step(20);
    const float card = static_cast<ui::RectTransform*>(Card(SkinKind::Cloth, 6)->transform())->anchoredPosition.x;
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, strip->offsetX() - card);
    // Nothing chosen since: a second centring leaves the strip where it is.
    { glm::vec3 v = strip->transform()->localPosition(); v.x = 0.0f; strip->transform()->SetLocalPosition(v); }
    strip->Centre();
    Step(20);
    EXPECT_EQ(strip->transform()->localPosition().x, 0.0f);
}

// A face carousel over cards the scene placed starts each time the role
// page opens, back on the equipped face; the other kinds start with the strip.
TEST_F(RolePageTest, AFaceCarouselWithoutABuilderStartsAtEveryOpening) {
    SkinOwnership::Equip(SkinKind::Face, 1, false);
    Open(3);
    auto placed = [](SkinKind kind) {
        GameObject* go = ui::CreateUI("placed", Obj("RolePage")->transform());
        for (int i = 0; i < 3; ++i) {
            GameObject* card = engine::Instantiate(*engine::Resources::LoadTemplate(SkinCardTemplate(kind)), go->transform());
            if (auto* f = card->GetComponent<FaceItem>()) f->tableFace = SkinTables::Face(i);
            if (auto* c = card->GetComponent<ClothItem>()) c->tableCloths = SkinTables::Cloth(i);
            card->GetComponent<SkinItem>()->Init();
        }
        auto* strip = go->AddComponent<RolePageStrip>();
        strip->kind = kind;
        strip->builds = false;
        strip->registry = Registry();
        for (auto [name, slot] : {std::pair{"USE", &strip->USE}, {"AD", &strip->AD}, {"isUse", &strip->isUse}}) {
            GameObject* button = ui::CreateUI(name, Obj("RolePage")->transform());
            button->AddComponent<ui::Button>();
            ui::CreateUI("Text", button->transform())->AddComponent<SetTextStr>();
            *slot = button;
        }
        return strip;
    };
    RolePageStrip* faces = placed(SkinKind::Face);
    RolePageStrip* cloths = placed(SkinKind::Cloth);
    Step(2);
    EXPECT_EQ(faces->transform()->children().size(), 3u);
    EXPECT_EQ(faces->carousel(), nullptr);
    ASSERT_NE(cloths->carousel(), nullptr);
    EXPECT_EQ(cloths->carousel()->selected(), 0);

    Pages()->OpenRolePage();
    ASSERT_NE(faces->carousel(), nullptr);
    EXPECT_EQ(faces->carousel()->selected(), 1);
    faces->ChildChoose(2);
    Step(8);
    Pages()->CloseRolePage();
    Pages()->OpenRolePage();
    Step(8);
    EXPECT_EQ(faces->carousel()->selected(), 1);
    EXPECT_EQ(faces->carousel()->buttons().inUse, true);
    EXPECT_FALSE(faces->transform()->children()[2]->gameObject()->GetComponent<SkinItem>()->Child("img")->activeSelf());
    EXPECT_TRUE(faces->transform()->children()[1]->gameObject()->GetComponent<SkinItem>()->Child("img")->activeSelf());

    // Started again, its buttons still carry one action a press: USE equips
    // once (one hearts update), AD asks for one advert.
    int equips = 0;
    EventCenter::AddListener(EventEnum::HPUI, faces->gameObject(), 7, [&](const std::any&) { ++equips; });
    faces->ChildChoose(0);
    ASSERT_TRUE(faces->USE->activeSelf());
    faces->USE->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(SkinOwnership::Equipped(SkinKind::Face), 0);
    faces->ChildChoose(2);
    ASSERT_TRUE(faces->AD->activeSelf());
    const int adverts = engine::Host::CallCount("showVideo");
    faces->AD->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(StepUntil([&] { return engine::Host::CallCount("showVideo") > adverts; }, 120));
    Step(45);
    EXPECT_EQ(engine::Host::CallCount("showVideo"), adverts + 1);
    EventCenter::RemoveListener(EventEnum::HPUI, faces->gameObject(), 7);
}

// A weapon without a model under the character is logged and ignored: the
// model shown stays.
TEST_F(RolePageTest, AWeaponWithoutAModelIsLoggedAndTheShownModelStays) {
    Open(3);
    Strip(SkinKind::Weapon)->ChildChoose(2);
    engine::Transform* models = GameObject::Find("roleWpPar")->transform();
    while (models->childCount() > 5) models->GetChild(5)->SetParent(nullptr);
    engine::LogCapture log;
    Strip(SkinKind::Weapon)->ChildChoose(6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no weapon model 6"));
    EXPECT_TRUE(Model(2));
    EXPECT_EQ(Strip(SkinKind::Weapon)->carousel()->selected(), 6);
}
