#pragma once
#include "engine/core/Transform.h"

// The slide of the two settings tabs before a run: a page's child 0 is its
// panel, sliding up into place or down out of view, and its child 1 holds the
// confirm button, shown only while the page is open.
class DialogPanel {
public:
    static constexpr float kSlide = 0.2f;
    static constexpr float kOutY = -160.0f;

    static void Open(engine::Transform* page);
    static void Close(engine::Transform* page);
    // The confirm button's nudge: to x `away` in 0.2 s, then back to x `home` in 0.05 s.
    static void Nudge(engine::Transform* page, float away, float home);
};
