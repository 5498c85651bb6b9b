#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}

// The one press action of a skin screen's row button (USE, AD, COIN), which
// is bound anew for every item chosen, also by the three shop selectors that
// share one row. Setting it replaces the action set before, whoever set it;
// the button's other listeners (its click sound) stay.
class SkinPressAction : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    // The button's action becomes fn, dropped when owner goes. Nothing
    // without a button on the object.
    static void Set(engine::GameObject* button, std::function<void()> fn, const engine::Object* owner);
    // The button does nothing when pressed.
    static void Clear(engine::GameObject* button);
    static bool Has(const engine::GameObject* button);

private:
    engine::ui::ListenerId id_ = 0;
    bool set_ = false;
};
