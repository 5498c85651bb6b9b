/*
 * Builds interface objects from code: Node creates and places one, Picture adds an image to it,
 * and both return what they made for further setup.
 */
#include "foundation/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The cast is unchecked, so go must be an object whose transform really is a RectTransform.
engine::ui::RectTransform* UiBuild::Rect(engine::GameObject* go) {
    return static_cast<engine::ui::RectTransform*>(go->transform());
}

engine::GameObject* UiBuild::Node(const std::string& name, engine::Transform* parent, glm::vec2 pos, glm::vec2 size,
                                  glm::vec2 anchor) {
    engine::GameObject* go = engine::ui::CreateUI(name, parent);
    engine::ui::RectTransform* rt = Rect(go);
    // With both anchors at one point the rectangle does not stretch with its parent, so sizeDelta
    // is its size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

engine::ui::Image* UiBuild::Picture(engine::GameObject* go, glm::vec4 color, bool raycast) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}
