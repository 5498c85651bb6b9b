#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The song row's object tree, with the child names the row looks up, as the
// row starts: preview play shown, unlock buttons hidden. It carries no
// LittleItem; the list that needs a row adds the component and fills it.
class LittleItemTemplate {
public:
    static constexpr float kWidth = 600, kHeight = 140;
    static constexpr float kNameViewWidth = 260, kTextHeight = 40;

    static engine::GameObject* Build(engine::Transform* parent = nullptr);
};
