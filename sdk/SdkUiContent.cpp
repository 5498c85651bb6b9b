/*
 * Builds the advert and toast templates in code and registers them by path. RegisterSdkUiContent
 * ties each path to a builder, which receives a root object and fills it with children, images,
 * texts and the component that drives it. The small helpers at the top keep the builders short and
 * share the constants for size and colour. Child names and the order of steps matter where a
 * component looks up its parts.
 */
#include "sdk/SdkUiContent.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/LoadingAD.h"
#include "sdk/NoAdAnim.h"
#include "sdk/PelmoSdkToast.h"

using engine::GameObject;
using engine::ui::RectTransform;

namespace {

// The look of these templates: sizes in reference pixels (1080 x 1920).
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
// Invisible, for an image that is there to receive touches and not to be seen.
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kPanel{0.12f, 0.12f, 0.16f, 0.92f};
constexpr glm::vec4 kButton{0.98f, 0.75f, 0.18f, 1.0f};
constexpr glm::vec4 kButtonGrey{0.55f, 0.55f, 0.6f, 1.0f};
constexpr glm::vec2 kRingOuter{220.0f, 220.0f};
constexpr glm::vec2 kRingInner{150.0f, 150.0f};
constexpr glm::vec2 kWaitText{600.0f, 80.0f};
constexpr glm::vec2 kNoAdBox{760.0f, 200.0f};
constexpr glm::vec2 kPromptBox{860.0f, 560.0f};
constexpr glm::vec2 kPromptButton{320.0f, 120.0f};
// Used as minus and plus for the two buttons: their centres lie 380 apart and each is 320 wide,
// which leaves a gap of 60.
constexpr float kPromptButtonX = 190.0f;
constexpr float kPromptButtonY = -170.0f;
constexpr glm::vec2 kToastBox{820.0f, 140.0f};
constexpr float kToastY = -560.0f;
constexpr int kToastSortingOrder = 30000; // above every page

// The cast is unchecked, so the object must have been made with a RectTransform; on a plain
// Transform the behaviour is undefined.
RectTransform* Rect(GameObject& go) { return static_cast<RectTransform*>(go.transform()); }

void Stretch(GameObject& go) { Rect(go)->StretchToParent(); }

// The position is relative to the parent; left out, it is zero.
GameObject* Child(GameObject& parent, const char* name, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f)) {
    GameObject* go = engine::ui::CreateUI(name, parent.transform());
    Rect(*go)->sizeDelta = size;
    Rect(*go)->anchoredPosition = position;
    return go;
}

// Images take touches by default; pass false for decoration that should not.
engine::ui::Image* AddImage(GameObject& go, glm::vec4 color, bool raycast = true) {
    auto* image = go.AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

engine::ui::Text* AddText(GameObject& go, const std::string& text, int fontSize, bool rich = false) {
    auto* t = go.AddComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->richText = rich;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    return t;
}

void AddButton(GameObject& parent, const char* name, const char* label, glm::vec4 color, glm::vec2 position) {
    GameObject* go = Child(parent, name, kPromptButton, position);
    auto* image = AddImage(*go, color);
    // The image has to exist first, since the button keeps it as its target graphic.
    go->AddComponent<engine::ui::Button>()->targetGraphic = image;
    GameObject* text = engine::ui::CreateUI("Text", go->transform());
    Stretch(*text);
    AddText(*text, label, 40);
}

// The wait overlay: a dimmed screen that catches every touch, two turning
// rings and the waiting text. Idle (inactive) until a caller opens it.
void BuildLoadingAD(GameObject& root) {
    // Switched off before anything is added, so the overlay is not active while half built; its
    // ring references are set only at the end.
    root.SetActive(false);
    Stretch(root);
    AddImage(root, kDim);
    GameObject* outer = Child(root, "cirOut", kRingOuter);
    // The rings are no raycast targets; the dimmed image on the root does the catching.
    AddImage(*outer, glm::vec4(1.0f), false);
    GameObject* inner = Child(root, "cirInt", kRingInner);
    AddImage(*inner, glm::vec4(1.0f, 1.0f, 1.0f, 0.7f), false);
    GameObject* text = Child(root, "Text", kWaitText, glm::vec2(0.0f, -200.0f));
    AddText(*text, "loading", 36);
    auto* overlay = root.AddComponent<LoadingAD>();
    overlay->cirOut = outer->transform();
    overlay->cirInt = inner->transform();
}

// A short "no advert" message that fades out by itself; it lets touches pass.
void BuildNoADPanel(GameObject& root) {
    Stretch(root);
    auto* group = root.AddComponent<engine::ui::CanvasGroup>();
    // The group's flag lets touches through for the whole panel, although the box image below is
    // itself left as a raycast target.
    group->blocksRaycasts = false;
    GameObject* box = Child(root, "Img", kNoAdBox);
    AddImage(*box, kPanel);
    GameObject* text = engine::ui::CreateUI("Text", box->transform());
    Stretch(*text);
    AddText(*text, "No video available, please try again later", 36);
    root.AddComponent<NoAdAnim>();
}

// The watch-an-advert prompt; its answers are bound by the button that opens it.
void BuildADUI(GameObject& root) {
    Stretch(root);
    AddImage(root, kDim);
    GameObject* box = Child(root, "Img", kPromptBox);
    AddImage(*box, kPanel);
    // The text is 780 wide, the box's 860 less 40 on each side.
    GameObject* text = Child(*box, "Text", glm::vec2(kPromptBox.x - 80.0f, 240.0f), glm::vec2(0.0f, 80.0f));
    AddText(*text, "Watch a video to get the reward?", 42);
    // The buttons hang on the root, not on the box, so their offsets are measured from the root.
    // Moving the box would leave them behind.
    AddButton(root, "non", "No", kButtonGrey, glm::vec2(-kPromptButtonX, kPromptButtonY));
    AddButton(root, "ok", "OK", kButton, glm::vec2(kPromptButtonX, kPromptButtonY));
}

// A toast on its own canvas above everything; hidden until shown. Its
// full-screen catcher blocks touches only while the toast asks for it.
void BuildToast(GameObject& root) {
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = kToastSortingOrder;
    auto* group = root.AddComponent<engine::ui::CanvasGroup>();
    // The same state that PelmoSdkToast::Hide sets, so the toast starts out unseen and lets
    // touches pass.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    AddImage(root, kClear);
    // PelmoSdkToast::Initialize finds its parts by the paths "Toast" and "Toast/Img/TxtContent".
    // Renaming or re-nesting these children would leave its references empty, and ShowToast would
    // then skip the text without an error.
    GameObject* toast = Child(root, "Toast", kToastBox, glm::vec2(0.0f, kToastY));
    GameObject* img = engine::ui::CreateUI("Img", toast->transform());
    Stretch(*img);
    AddImage(*img, kPanel);
    GameObject* text = engine::ui::CreateUI("TxtContent", img->transform());
    Stretch(*text);
    // Empty until ShowToast fills it. This is the one text here with rich text on.
    AddText(*text, "", 36, true);
    // Added last, so that the canvas group and the named children already exist when the component
    // looks for them.
    root.AddComponent<Pelmo::PelmoSdkToast>();
}

} // namespace

// Must run before a toast is created from these paths: PelmoSdkToast::CreateFromTemplate returns
// null for a path without a template. The two toast paths share one builder, so a change to
// BuildToast alters both.
void RegisterSdkUiContent() {
    engine::Resources::RegisterTemplate("Prefabs/LoadingAD", BuildLoadingAD, true);
    engine::Resources::RegisterTemplate("Prefabs/NoADPanel", BuildNoADPanel, true);
    engine::Resources::RegisterTemplate("Prefabs/ADUI", BuildADUI, true);
    engine::Resources::RegisterTemplate("PelmoVornTool/SDKToast", BuildToast, true);
    engine::Resources::RegisterTemplate("PelmoVornTool/CustomToast", BuildToast, true);
}
