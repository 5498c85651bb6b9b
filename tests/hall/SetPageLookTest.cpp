#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/LanguageManager.h"
#include "foundation/SoundManager.h"
#include "foundation/tables/TableHelper.h"
#include "hall/SetBtnManager.h"
#include "hall/SetPageBuilder.h"
#include "hall/SetPageWidgets.h"
#include "tests/support/GlTest.h"

namespace {

class SetPageLookTest : public testsupport::GlTest {
protected:
    SetBtnManager* OpenPage() {
        Norvane::Excel2Json::Export::TableHelper::AllTables();
        ConfigCenter::Instance()->Init();
        SoundManager::Instance()->Init();
        LanguageManager::Instance()->Init();
        SetBtnManager* set = nullptr;
        engine::SceneManager::Register("Hall", [&] {
            engine::GameObject* canvas = engine::ui::CreateUI("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            engine::GameObject* page = engine::ui::CreateUI("SetPage", canvas->transform());
            static_cast<engine::ui::RectTransform*>(page->transform())->StretchToParent();
            set = SetPageBuilder::Build(page->transform());
        });
        engine::SceneManager::LoadSceneNow("Hall");
        Step(30);
        return set;
    }
};

// What the player sees of a switch: the track's middle is lit while it
// is on and plain once its knob has travelled to off.
TEST_F(SetPageLookTest, ASwitchShowsItsState) {
    SetBtnManager* set = OpenPage();

    engine::ui::Slider* knob = set->Knob(SetBtnManager::kVibration);
    const engine::ui::Rect track = static_cast<engine::ui::RectTransform*>(knob->transform())->GetScreenRect();
    // The middle of the track, clear of the knob at either end.
    const glm::vec2 lo = track.min() + glm::vec2(0.45f * track.size().x, 4);
    const glm::vec2 hi = lo + glm::vec2(0.1f * track.size().x, track.size().y - 8);
    const glm::ivec3 lit = glm::ivec3(SetPageWidgets::look::kOn * 255.0f + 0.5f);
    const engine::Letterbox& box = renderer().letterbox();
    EXPECT_EQ(Render().CountDiffering(box, lo, hi, lit, 6), 0);

    set->SwitchButton(SetBtnManager::kVibration)->onClick.Invoke();
    Step(30);
    ASSERT_EQ(knob->value(), 0.0f);
    testsupport::Pixels off = Render();
    EXPECT_GT(off.CountDiffering(box, lo, hi, lit, 6), 0);
    EXPECT_EQ(off.CountDiffering(box, lo, hi, glm::ivec3(SetPageWidgets::look::kTrack * 255.0f + 0.5f), 6), 0);
}

// Every word of the page and of its sub-pages stands inside its own box,
// in both languages and in a small and a large window: none is cut off by
// its button or row.
TEST_F(SetPageLookTest, EveryWordFitsItsBox) {
    OpenPage();
    engine::Transform* page = engine::GameObject::Find("Canvas/SetPage")->transform();
    for (EnumLanguageType language : {EnumLanguageType::English, EnumLanguageType::Chinese}) {
        LanguageManager::Instance()->SetLanguageType(language);
        Step(2);
        for (engine::ui::Text* text : page->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
            if (text->text.empty()) continue;
            // The windows of 540 x 960 and 1080 x 1920.
            for (float ppu : {0.5f, 1.0f})
                EXPECT_EQ(testsupport::Spill(*text, renderer().atlas(), ppu), "") << text->gameObject()->name() << " " << ppu;
        }
    }
}

} // namespace
