/*
 * Builds the interface trees of two loading scenes and two panels in code and hands the builders
 * over by name, so nothing is created until a registered builder is called. The scene builders
 * create their own root objects, while the panel builders fill a root they are given. All of them
 * share the small box, label and bar helpers. Scripts are attached after the children they work
 * with, and some then receive direct pointers to those children.
 */
#include "songs/SongsContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/PanelManager.h"
#include "songs/LoadGameScene.h"
#include "songs/LoadHallPanel.h"
#include "songs/LoadHallScene.h"
#include "songs/Loading.h"
#include "songs/NetErrPanel.h"

namespace {
using namespace engine;

// The persistent panels draw above every scene's interface.
constexpr int kPanelSortOrder = 100;
// Size of the canvases and of each box that has to cover one, such as the dimmed backdrops, so
// these change together.
const glm::vec2 kScreen{1080.0f, 1920.0f};

// The cast is unchecked: `go` must carry a RectTransform, as the panel roots passed in from
// outside must too. Any other transform type would be undefined behaviour.
ui::RectTransform* Rect(GameObject* go) { return static_cast<ui::RectTransform*>(go->transform()); }

void Stretch(GameObject* go) { Rect(go)->StretchToParent(); }

GameObject* Box(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = ui::CreateUI(name, parent);
    Rect(go)->anchoredPosition = pos;
    Rect(go)->sizeDelta = size;
    return go;
}

// The box is 900 by 80 whatever the text or font size, even inside the 360 wide retry buttons, so
// it is the centred alignment that puts a short text in the middle.
ui::Text* Label(const char* name, Transform* parent, glm::vec2 pos, const std::string& text, int fontSize) {
    GameObject* go = Box(name, parent, pos, {900, 80});
    auto* t = go->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = ui::TextAnchor::MiddleCenter;
    return t;
}

// A loading bar "Slider" that only the code moves.
ui::Slider* ProgressBar(Transform* parent) {
    GameObject* sliderGo = Box("Slider", parent, {0, -600}, {800, 40});
    sliderGo->AddComponent<ui::Image>()->color = {0.2f, 0.2f, 0.3f, 1.0f};
    GameObject* fill = Box("Fill", sliderGo->transform(), {0, 0}, {0, 0});
    // Replaces the zero size given above, so the fill follows the bar's own rectangle instead of a
    // fixed size.
    Stretch(fill);
    fill->AddComponent<ui::Image>()->color = {0.95f, 0.6f, 0.2f, 1.0f};
    auto* slider = sliderGo->AddComponent<ui::Slider>();
    slider->fillRect = Rect(fill);
    slider->interactable = false;
    return slider;
}

// Gives a panel a canvas of its own, so its sorting order is independent of the scene canvases,
// which set none here.
void PanelRoot(GameObject& root) {
    Rect(&root)->sizeDelta = kScreen;
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->sortingOrder = kPanelSortOrder;
    root.AddComponent<ui::CanvasGroup>();
}

// The background is opaque (alpha 1), so the scene under it does not show through. The slider and
// label pointers are dropped here, unlike in the LoadGame scene, so keep the children's names and
// places in the tree when changing this.
void BuildLoadHallPanel(GameObject& root) {
    PanelRoot(root);
    auto* bg = root.AddComponent<ui::Image>();
    bg->color = {0.07f, 0.06f, 0.16f, 1.0f};
    ProgressBar(root.transform());
    Label("sliderValue", root.transform(), {0, -680}, "0%", 36);
    root.AddComponent<LoadHallPanel>();
}

void BuildNetErrPanel(GameObject& root) {
    PanelRoot(root);
    // The dimmed backdrop is part of the dialog, so a closed panel (its
    // dialog scaled to nothing) leaves the screen under it as it is.
    GameObject* dialog = Box("Dialog", root.transform(), {0, 0}, kScreen);
    dialog->transform()->SetLocalScale(glm::vec3(0.0f)); // hidden until the panel opens
    // Alpha 0.6 darkens the screen behind but leaves it visible; the opaque box comes from "Bg".
    dialog->AddComponent<ui::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    Box("Bg", dialog->transform(), {0, 0}, {860, 520})->AddComponent<ui::Image>()->color = {0.15f, 0.14f, 0.3f, 1.0f};
    Label("Title", dialog->transform(), {0, 140}, "Network error", 48);
    Label("Tip", dialog->transform(), {0, 40}, "Check your connection and try again.", 32);
    GameObject* retry = Box("RetryBtn", dialog->transform(), {0, -150}, {360, 110});
    retry->AddComponent<ui::Image>()->color = {0.95f, 0.6f, 0.2f, 1.0f};
    retry->AddComponent<ui::Button>();
    Label("Text", retry->transform(), {0, 0}, "Retry", 40);
    root.AddComponent<NetErrPanel>();
}

void BuildLoadHallScene() {
    GameObject* canvas = ui::CreateUI("Canvas");
    Rect(canvas)->sizeDelta = kScreen;
    canvas->AddComponent<ui::Canvas>();
    GameObject* circle = Box("circle", canvas->transform(), {0, -400}, {120, 120});
    // The picture is decoration and must not catch touches.
    circle->AddComponent<ui::Image>()->raycastTarget = false;
    canvas->AddComponent<LoadHallUiAnim>()->circle = circle->transform();
    GameObject* broken = Box("PackageError", canvas->transform(), {0, 0}, kScreen);
    broken->AddComponent<ui::Image>()->color = {0.07f, 0.06f, 0.16f, 1.0f};
    Label("Title", broken->transform(), {0, 80}, "The game cannot start", 48);
    Label("Tip", broken->transform(), {0, -20}, "Its files are damaged. Please reinstall the game.", 32);
    broken->SetActive(false);
    // The script sits on its own object outside the canvas. It gets the error screen by pointer,
    // so that screen needs no search by name while it is inactive.
    GameObject::Create("LoadHallScene")->AddComponent<LoadHallScene>()->packageError = broken;
}
void BuildLoadGameScene() {
    GameObject::Create("LoadGameScene")->AddComponent<LoadGameScene>();
    GameObject* canvas = ui::CreateUI("Canvas");
    Rect(canvas)->sizeDelta = kScreen;
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::Image>()->color = {0.07f, 0.06f, 0.16f, 1.0f};
    GameObject* cover = Box("fm", canvas->transform(), {0, 200}, {600, 600});
    auto* fm = cover->AddComponent<ui::RawImage>();
    fm->SetEnabled(false); // a picture without a texture draws white: shown once the cover is set
    ui::Slider* slider = ProgressBar(canvas->transform());
    ui::Text* value = Label("sliderValue", canvas->transform(), {0, -680}, "0%", 36);

    // Hidden twice: the overlay is inactive and its dialog is scaled to zero. Activating the
    // overlay alone would show just the dimmed backdrop, so the dialog must be scaled up as well.
    // In NetErrPanel the backdrop sits on the scaled object itself and one scale hides both.
    GameObject* overlay = Box("NetERR", canvas->transform(), {0, 0}, kScreen);
    overlay->AddComponent<ui::Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    GameObject* dialog = Box("Dialog", overlay->transform(), {0, 0}, {860, 520});
    dialog->transform()->SetLocalScale(glm::vec3(0.0f));
    dialog->AddComponent<ui::Image>()->color = {0.15f, 0.14f, 0.3f, 1.0f};
    Label("Tip", dialog->transform(), {0, 100}, "The song could not be loaded.", 36);
    GameObject* retry = Box("NetRetry", dialog->transform(), {0, -150}, {360, 110});
    retry->AddComponent<ui::Image>()->color = {0.95f, 0.6f, 0.2f, 1.0f};
    auto* retryButton = retry->AddComponent<ui::Button>();
    Label("Text", retry->transform(), {0, 0}, "Retry", 40);
    overlay->SetActive(false);

    // The fields are filled only after AddComponent returns, so nothing that runs inside that call
    // can rely on them.
    auto* loading = canvas->AddComponent<Loading>();
    loading->slider = slider;
    loading->loadValue = value;
    loading->fm = fm;
    loading->NetERR = overlay;
    loading->NetRetry = retryButton;
}
} // namespace

// A panel goes by two names that must stay in step: the template path "UIPanel/NetErrPanel" and
// the bare "NetErrPanel" given to the panel manager.
void RegisterSongsContent() {
    SceneManager::Register("LoadGame", BuildLoadGameScene);
    Resources::RegisterTemplate("UIPanel/LoadHallPanel", BuildLoadHallPanel, true);
    Resources::RegisterTemplate("UIPanel/NetErrPanel", BuildNetErrPanel, true);
    Quillet::PanelManager::RegisterPanel<LoadHallPanel>(
        "LoadHallPanel", [](LoadHallPanel& panel) { panel.OnInit(false); }, [](LoadHallPanel& panel) { panel.OnPause(); });
    Quillet::PanelManager::RegisterPanel<NetErrPanel>(
        "NetErrPanel",
        [](NetErrPanel& panel) {
            // Activated first, so OnEnter runs on an active object. The second callback calls
            // OnExit alone and does not deactivate the object itself.
            panel.gameObject()->SetActive(true);
            panel.OnEnter();
        },
        [](NetErrPanel& panel) { panel.OnExit(); });
    SceneManager::Register("LoadHall", BuildLoadHallScene);
}
