#pragma once

namespace engine {
class Transform;
} // namespace engine

class WXJiangli;

// The rate-for-reward pop-up's object tree under a canvas: a full-screen
// shade, its panel as the first child (the part that grows and shrinks),
// the store button and close. It starts inactive; the hall start opens it.
class WXJiangliTemplate {
public:
    static WXJiangli* Build(engine::Transform* parent);
};
