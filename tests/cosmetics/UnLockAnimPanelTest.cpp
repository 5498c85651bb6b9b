#include <string>

#include <gtest/gtest.h>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/SkinTables.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Press.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

constexpr const char* kPanel = "Canvas/UnLockAnimPanel(Clone)";

class UnLockAnimPanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterCosmeticsContent();
        engine::SceneManager::Register("Reveal", [] {
            GameObject* canvas = engine::ui::CreateUI("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            engine::Instantiate(*engine::Resources::LoadTemplate(kUnLockAnimPanelTemplate), canvas->transform());
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Reveal"));
        LanguageManager::Instance()->SetLanguageType(EnumLanguageType::English);
        Step();
    }

    static UnLockAnimPanel* Panel() { return UnLockAnimPanel::Instance(); }
    static GameObject* Part(const std::string& path) {
        engine::Transform* t = GameObject::Find(kPanel)->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static bool Open() { return Panel()->cg->alpha == 1.0f && Panel()->cg->blocksRaycasts; }
    static bool Closed() { return Panel()->cg->alpha == 0.0f && !Panel()->cg->blocksRaycasts; }
    static bool TryPress(const std::string& part) {
        return engine::ui::TryPress(std::string(kPanel) + "/" + part).ok;
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    static int Beams() {
        int n = 0;
        for (engine::Transform* t : Part("Animjt")->transform()->children())
            n += t->gameObject()->name() == "JtRight(Clone)" ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(UnLockAnimPanelTest, HiddenAndLettingTouchesThroughBeforeTheFirstReveal) {
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Panel()->Img->transform()->localScale(), glm::vec3(0.0f));
    // Img wears its own copy of the glow material.
    EXPECT_NE(Panel()->Img->material, Panel()->mat);
    EXPECT_FALSE(TryPress("UseBtn"));
}

TEST_F(UnLockAnimPanelTest, UseRunsTheActionOnceThenCloses) {
    int used = 0;
    Panel()->actionCt = [&] { ++used; };
    Panel()->SetImgCloth(*SkinTables::Cloth(2));
    Seconds(0.5f);
    ASSERT_TRUE(Open());
    EXPECT_FLOAT_EQ(Panel()->Img->material->GetFloat("_Glow"), 1.2f);
    EXPECT_EQ(Panel()->Img->transform()->localScale(), glm::vec3(1.0f));

    ASSERT_TRUE(TryPress("UseBtn"));
    Panel()->UseBtn->onClick.Invoke(); // a second press that still reaches it
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(Panel()->cg->blocksRaycasts); // at once
    Seconds(0.3f);
    EXPECT_TRUE(Closed());
    EXPECT_FLOAT_EQ(Panel()->Img->material->GetFloat("_Glow"), 0.0f);
}

// Closed before the picture has grown (the use button takes touches from
// 0.1 s): the reveal ends closed, the picture whole, and nothing of the
// opening comes later.
TEST_F(UnLockAnimPanelTest, ClosingDuringTheOpeningEndsClosedWithNothingLeftRunning) {
    for (const float at : {0.05f, 0.2f}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Reveal"));
        Step();
        int used = 0;
        Panel()->actionCt = [&] { ++used; };
        Panel()->SetImgCloth(*SkinTables::Cloth(2));
        Seconds(at);
        const bool pressed = TryPress("UseBtn"); // it closes after the action
        EXPECT_EQ(pressed, at > 0.1f);
        EXPECT_EQ(used, pressed ? 1 : 0);
        if (!pressed) Panel()->CloseAnim();
        Seconds(1.0f);
        EXPECT_TRUE(Closed());
        EXPECT_EQ(Panel()->Img->transform()->localScale(), glm::vec3(1.0f));
        EXPECT_FLOAT_EQ(Panel()->Img->material->GetFloat("_Glow"), 0.0f);
        EXPECT_FALSE(Panel()->confEff->gameObject()->activeSelf());
        EXPECT_FALSE(Panel()->imgEff->isPlaying());
        EXPECT_EQ(Beams(), 0);
    }
}

TEST_F(UnLockAnimPanelTest, UseWithoutAnActionDoesNothingAndTheRevealStaysOpen) {
    Panel()->SetImgWepon(*SkinTables::Weapon(1));
    Seconds(0.5f);
    ASSERT_TRUE(TryPress("UseBtn"));
    Seconds(0.5f);
    EXPECT_TRUE(Open());
}

TEST_F(UnLockAnimPanelTest, TheCloseButtonComesAfterItsWaitPerKind) {
    // Weapon: there at scale 0, grown by 1.8 s + 0.2 s, closing from the start.
    Panel()->SetImgWepon(*SkinTables::Weapon(1));
    Seconds(1.0f);
    EXPECT_TRUE(Part("Close")->activeSelf());
    EXPECT_EQ(Part("Close")->transform()->localScale(), glm::vec3(0.0f));
    Seconds(1.05f);
    EXPECT_EQ(Part("Close")->transform()->localScale(), glm::vec3(1.0f));
    ASSERT_TRUE(TryPress("Close"));
    Seconds(0.3f);
    EXPECT_TRUE(Closed());

    // Cloth and face: switched off, switched on after 2 s with its close press.
    for (int face = 0; face < 2; ++face) {
        SCOPED_TRACE(face ? "face" : "cloth");
        if (face)
            Panel()->SetImgFace(*SkinTables::Face(1));
        else
            Panel()->SetImgCloth(*SkinTables::Cloth(1));
        Seconds(1.9f);
        EXPECT_FALSE(Part("Close")->activeSelf());
        Seconds(0.15f);
        ASSERT_TRUE(Part("Close")->activeSelf());
        ASSERT_TRUE(TryPress("Close"));
        Seconds(0.3f);
        EXPECT_TRUE(Closed());
    }
}

// A second show restarts the opening; the earlier show's close timing does
// not carry over into it.
TEST_F(UnLockAnimPanelTest, ASecondRevealPlaysTheEffectsAgainAndRestartsTheWait) {
    Panel()->SetImgCloth(*SkinTables::Cloth(1));
    Seconds(0.5f);
    EXPECT_TRUE(Panel()->confEff->isPlaying());
    EXPECT_EQ(Panel()->imgEff->playCount(), 1);
    Panel()->CloseAnim();
    EXPECT_FALSE(Panel()->confEff->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->imgEff->isPlaying());

    Seconds(1.0f);
    Panel()->SetImgFace(*SkinTables::Face(3)); // 1.5 s after the first show
    Seconds(0.7f);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Panel()->confEff->gameObject()->activeSelf());
    EXPECT_EQ(Panel()->imgEff->playCount(), 2);
    EXPECT_FALSE(Part("Close")->activeSelf()); // the first show's 2 s have passed, this one's not
    Seconds(1.4f);
    EXPECT_TRUE(Part("Close")->activeSelf());
}

TEST_F(UnLockAnimPanelTest, TheTitleAndNameFollowTheLanguage) {
    Panel()->SetImgWepon(*SkinTables::Weapon(1));
    EXPECT_TRUE(Part("TextEn")->activeSelf());
    EXPECT_FALSE(Part("TextCn")->activeSelf());
    EXPECT_EQ(Panel()->ImgName->text, "Neon Sword");

    LanguageManager::Instance()->SetLanguageType(EnumLanguageType::Chinese);
    Panel()->SetImgWepon(*SkinTables::Weapon(1));
    EXPECT_FALSE(Part("TextEn")->activeSelf());
    EXPECT_TRUE(Part("TextCn")->activeSelf());
    EXPECT_EQ(Panel()->ImgName->text, "霓虹剑");
}

TEST_F(UnLockAnimPanelTest, BeamsComeEveryPointEightSecondsFromThePool) {
    Panel()->SetImgWepon(*SkinTables::Weapon(2));
    Seconds(0.35f);
    ASSERT_EQ(Beams(), 1); // the first pair at once when the picture has grown
    engine::Transform* beams = Part("Animjt")->transform();
    EXPECT_EQ(beams->GetChild(4)->gameObject()->name(), "JtRight(Clone)");
    EXPECT_EQ(beams->GetChild(5)->gameObject()->name(), "JtLeft(Clone)");
    // A beam lives 2.1 s and a pair comes every 0.8 s: three at most, then
    // the pooled ones come back.
    Seconds(5.0f);
    EXPECT_EQ(Beams(), 3);

    // The next scene's panel never takes the beams parked by this one.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Reveal"));
    Step();
    Panel()->SetImgWepon(*SkinTables::Weapon(2));
    Seconds(3.0f);
    EXPECT_EQ(Beams(), 3);
}

// Showing removes every press action of the use button, its click sound
// included; only the face reveal hooks the sound on again.
TEST_F(UnLockAnimPanelTest, OnlyTheFaceRevealKeepsTheUseButtonsClickSound) {
    Panel()->SetImgWepon(*SkinTables::Weapon(1));
    EXPECT_EQ(Panel()->UseBtn->onClick.ListenerCount(), 1);
    Panel()->SetImgFace(*SkinTables::Face(1));
    EXPECT_EQ(Panel()->UseBtn->onClick.ListenerCount(), 2);
    Panel()->SetImgCloth(*SkinTables::Cloth(1));
    EXPECT_EQ(Panel()->UseBtn->onClick.ListenerCount(), 1);
}
