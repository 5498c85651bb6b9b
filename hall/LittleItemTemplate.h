#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The song row's object tree, with the child names the row looks up, as the
// row starts: preview play shown, unlock buttons hidden. It carries no
// LittleItem; the list that needs a row adds the component and fills it.
// Sizes are in list units (rows stand 73 apart); the row hangs from its
// top-left corner, as the lists place it.
class LittleItemTemplate {
public:
    static constexpr float kWidth = 700, kHeight = 68;
    static constexpr float kNameViewWidth = 300, kTextHeight = 26;

    static engine::GameObject* Build(engine::Transform* parent = nullptr);
};
