/*
 * Builds the UI pieces in layers: Node makes a placed object, Picture gives it a graphic, and the
 * functions here add the text, button or slider on top. Each one returns the component the caller
 * works with next, except FullScreen, which returns the object. Nothing is stored between calls,
 * so a caller that needs a piece later must keep the pointer itself.
 */
#include "hall/SetPageWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/SetTextStr.h"

namespace SetPageWidgets {

engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                        glm::vec2 pos, glm::vec2 size) {
    auto* t = Node(name, parent, pos, size)->AddComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    return t;
}

engine::ui::Text* KeyLabel(const std::string& name, engine::Transform* parent, const std::string& key, int fontSize,
                           glm::vec2 pos, glm::vec2 size) {
    engine::ui::Text* t = Label(name, parent, "", fontSize, pos, size);
    // The label is created empty because SetTextStr is the part that is handed the key.
    t->gameObject()->AddComponent<SetTextStr>()->SettingKey(key);
    return t;
}

engine::ui::Button* KeyButton(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                              glm::vec4 color, const std::string& key, int fontSize) {
    // No caption is passed here, so MakeButton adds no "Text" child and the key-bound label
    // becomes the only one.
    engine::ui::Button* b = MakeButton(name, parent, pos, size, color);
    KeyLabel("Text", b->transform(), key, fontSize, {0, 0}, size);
    return b;
}

engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 color, const std::string& caption, int fontSize) {
    engine::GameObject* go = Node(name, parent, pos, size);
    auto* button = go->AddComponent<engine::ui::Button>();
    // The background picture doubles as the button's target graphic.
    button->targetGraphic = engine::Ref<engine::ui::Graphic>(Picture(go, color, true));
    if (!caption.empty()) Label("Text", go->transform(), caption, fontSize, {0, 0}, size);
    return button;
}

engine::ui::Slider* MakeSlider(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 track, glm::vec4 fill, glm::vec2 handle) {
    engine::GameObject* go = Node(name, parent, pos, size);
    auto* slider = go->AddComponent<engine::ui::Slider>();
    slider->targetGraphic = engine::Ref<engine::ui::Graphic>(Picture(go, track, true));
    engine::GameObject* fillArea = Node("Fill", go->transform(), {0, 0}, {0, 0});
    Picture(fillArea, fill);
    engine::ui::RectTransform* fr = Rect(fillArea);
    // With both x anchors at 0 and a zero size, the fill has the track's height and no width,
    // which matches the starting value of 0.
    fr->anchorMin = {0, 0};
    fr->anchorMax = {0, 1};
    slider->fillRect = engine::Ref<engine::ui::RectTransform>(fr);
    // The handle travels inside the track, half its width from each end.
    engine::GameObject* area = Node("Handle Slide Area", go->transform(), {0, 0}, {-handle.x, 0});
    engine::ui::RectTransform* ar = Rect(area);
    // Stretched anchors plus the negative width leave the track less one handle: a 300 wide track
    // with a 40 wide handle gives a 260 wide area.
    ar->anchorMin = {0, 0};
    ar->anchorMax = {1, 1};
    engine::GameObject* knob = Node("Handle", area->transform(), {0, 0}, handle);
    Picture(knob, {1, 1, 1, 1});
    engine::ui::RectTransform* hr = Rect(knob);
    hr->anchorMin = {0, 0.5f};
    hr->anchorMax = {0, 0.5f};
    slider->handleRect = engine::Ref<engine::ui::RectTransform>(hr);
    // Set without a notification, so building the slider does not look like a user's change.
    slider->SetValueWithoutNotify(0);
    return slider;
}

engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::ui::CreateUI(name, parent);
    Rect(go)->StretchToParent();
    return go;
}

} // namespace SetPageWidgets
