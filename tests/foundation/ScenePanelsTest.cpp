/*
 * Checks the scene root that announces the current scene, the panel manager, and the helpers that
 * show panels, search children and name panel descriptors. The scene test loads two small scenes
 * whose roots differ only in their scene name, and watches how a flag on the player centre reacts.
 * The panel tests build small object trees or use the registered game content, which is set up
 * before the manager's Init.
 */
#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PanelManager.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SceneState.h"
#include "foundation/UIType.h"
#include "foundation/VornExtentionMethod.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Quillet::Extend::VornExtentionMethod;

namespace {
// The name is set in the constructor, so it is in place before the component takes part in a
// scene.
class HallLike : public Quillet::SceneState {
public:
    HallLike() { sceneName = "Hall"; }
};
class GameLike : public Quillet::SceneState {
public:
    GameLike() { sceneName = "Game"; }
};
class ScenePanelsTest : public testsupport::EngineTest {};
} // namespace

TEST_F(ScenePanelsTest, SceneRootsPublishThemselvesAndReadNoneOnceDestroyed) {
    // The scenes are registered as "H" and "G" while their roots say "Hall" and "Game", so the
    // checks below can tell the root's own name from the name used for loading.
    SceneManager::Register("H", [] { GameObject::Create("root")->AddComponent<HallLike>(); });
    SceneManager::Register("G", [] { GameObject::Create("root")->AddComponent<GameLike>(); });
    // The flag has to survive loading the "Game" scene and be cleared by loading "Hall".
    PlayerCenter::Instance()->isadhp = true;
    SceneManager::LoadSceneNow("G");
    Step();
    EXPECT_EQ(Quillet::SceneState::Instance()->SceneName(), "Game");
    EXPECT_TRUE(PlayerCenter::Instance()->isadhp); // kept inside the run's scene
    SceneManager::LoadSceneNow("H");
    Step();
    EXPECT_EQ(Quillet::SceneState::Instance()->SceneName(), "Hall");
    EXPECT_FALSE(PlayerCenter::Instance()->isadhp);
    Object::Destroy(Quillet::SceneState::Instance()->gameObject());
    Step();
    EXPECT_EQ(Quillet::SceneState::Instance(), nullptr);
}

TEST_F(ScenePanelsTest, UnknownPanelNamesDoNothingAndCloseAllHidesEveryPanel) {
    RegisterGameContent();
    auto* panels = Quillet::PanelManager::Instance();
    panels->CloseAllPanel(); // before Init: nothing to do
    panels->Init();
    // An unknown name must not leave a null entry in dictUI either, since the loop at the end
    // dereferences each panel.
    panels->ShowPanel("NoSuchPanel");
    panels->ClosePanel("NoSuchPanel");
    panels->ShowPanel("NetErrPanel");
    EXPECT_TRUE(panels->dictUI["NetErrPanel"]->activeSelf());
    panels->CloseAllPanel();
    for (auto& [name, panel] : panels->dictUI) EXPECT_FALSE(panel->activeSelf()) << name;
}

TEST_F(ScenePanelsTest, PanelAppearanceAndChildSearch) {
    GameObject* panel = ui::CreateUI("Panel");
    GameObject* hidden = ui::CreateUI("Hidden", panel->transform());
    ui::CreateUI("Deep", hidden->transform());
    ui::CreateUI("Button", ui::CreateUI("Row", panel->transform())->transform());
    // Deep now lies under an inactive child, while Button lies just as deep under the active Row.
    // The two searches below therefore differ only in whether the branch is active.
    hidden->SetActive(false);

    // The first flag shows or hides, the second keeps a hidden panel active. Hidden but active
    // means alpha 0 and no input; with both flags false the object itself is switched off. The
    // test adds no CanvasGroup, so the call has to supply one.
    VornExtentionMethod::PanelAppearance(panel, false, true);
    auto* group = panel->GetComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
    VornExtentionMethod::PanelAppearance(panel, false, false);
    EXPECT_FALSE(panel->activeSelf());
    VornExtentionMethod::PanelAppearance(panel, true, false);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    EXPECT_NE(VornExtentionMethod::FindChildTransform(panel->transform(), "Button"), nullptr);
    // Capturing starts before the failing search, so that its warning is recorded.
    LogCapture log;
    EXPECT_EQ(VornExtentionMethod::FindChildTransform(panel->transform(), "Deep"), nullptr); // under an inactive child
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Panel里找不到名为Deep的子对象"));
}

// The name is what follows the last slash, and a path without a slash is its own name.
TEST_F(ScenePanelsTest, PanelDescriptorsAreNamedAfterTheLastPathPart) {
    EXPECT_EQ(Quillet::UIType("UIPanel/Sub/NetErrPanel").Name(), "NetErrPanel");
    EXPECT_EQ(Quillet::UIType("NetErrPanel").Name(), "NetErrPanel");
    EXPECT_EQ(Quillet::UIType("UIPanel/A").ToString(), "name : A , path : UIPanel/A");
}
