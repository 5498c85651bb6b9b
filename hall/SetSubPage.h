#pragma once

namespace engine {
class Component;
} // namespace engine

// How the settings page's sub-pages and the rate-for-reward pop-up close:
// the page's first child shrinks to nothing, then the page is deactivated.
class SetSubPage {
public:
    static void Shrink(engine::Component* page, float seconds);
};
