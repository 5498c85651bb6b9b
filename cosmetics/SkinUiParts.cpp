/*
 * Builds pictures, labels and buttons by making a node with the shared Node helper and adding
 * components to it. LabelButton puts a Words label under its own node to make a complete button.
 */
#include "cosmetics/SkinUiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SetTextStr.h"
#include "foundation/SoundButtonTool.h"
#include "foundation/UiArt.h"

namespace ui = engine::ui;

namespace skinui {

ui::Image* Picture(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size, bool catchesTouches) {
    auto* image = Node(name, parent, pos, size)->AddComponent<ui::Image>();
    // Off by default, so a decorative picture does not catch touches meant for something else.
    image->raycastTarget = catchesTouches;
    return image;
}

ui::Text* Words(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size, int fontSize) {
    auto* text = Node(name, parent, pos, size)->AddComponent<ui::Text>();
    text->fontSize = fontSize;
    text->alignment = ui::TextAnchor::MiddleCenter;
    return text;
}

engine::GameObject* LabelButton(const char* name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                                const char* key, glm::vec4 color) {
    engine::GameObject* go = Node(name, parent, pos, size);
    UiArt::Show(go->AddComponent<ui::Image>(), "round")->color = color;
    go->AddComponent<ui::Button>();
    go->AddComponent<SoundButtonTool>();
    // The label has the button's own size, so its centred text sits in the middle of the face.
    ui::Text* label = Words("Text", go->transform(), {0, 0}, size, 36);
    // Without a key no SetTextStr is added, and the text is left to the caller.
    if (key) label->gameObject()->AddComponent<SetTextStr>()->Key = key;
    return go;
}

} // namespace skinui
