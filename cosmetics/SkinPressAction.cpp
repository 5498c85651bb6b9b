/*
 * Keeps at most one press listener on a button by storing its id in a component on the button's
 * own object, so a caller can replace or remove it without knowing who added it.
 */
#include "cosmetics/SkinPressAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void SkinPressAction::Set(engine::GameObject* button, std::function<void()> fn, const engine::Object* owner) {
    // Clearing comes first, so an empty fn still removes the old action and Has then answers
    // false.
    Clear(button);
    auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr;
    if (!b || !fn) return;
    auto* press = button->GetComponent<SkinPressAction>();
    if (!press) press = button->AddComponent<SkinPressAction>();
    press->id_ = b->onClick.AddListener(std::move(fn), owner);
    press->set_ = true;
}

void SkinPressAction::Clear(engine::GameObject* button) {
    auto* press = button ? button->GetComponent<SkinPressAction>() : nullptr;
    auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr;
    if (!press || !b || !press->set_) return;
    b->onClick.RemoveListener(press->id_);
    press->set_ = false;
}

bool SkinPressAction::Has(const engine::GameObject* button) {
    auto* press = button ? button->GetComponent<SkinPressAction>() : nullptr;
    return press && press->set_;
}
