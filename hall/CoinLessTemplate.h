#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class CoinLess;

// The coin-shortage pop-up's object tree under a canvas: a full-screen
// shade that catches touches while shown, its panel as the first child (the
// part that scales), the cover, name, singer, coins against price, preview
// play and pause, the advert button and close. It starts hidden (alpha 0,
// no touches) and stays active.
class CoinLessTemplate {
public:
    static CoinLess* Build(engine::Transform* parent);
};
