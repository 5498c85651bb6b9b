#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class GameUIManagerBase;
class Role;

// What the in-run pages share: the page switcher and the character from the
// scene registry, the song's name for the analytics, and button binding.
namespace RunPages {
// Null outside a "Game" scene.
GameUIManagerBase* Pages();
Role* Character();
std::string SongName();

// A press of the button calls owner->handler() for as long as owner lives.
template <typename T>
void OnClick(const engine::Ref<engine::ui::Button>& button, T* owner, void (T::*handler)()) {
    engine::Ref<T> self(owner);
    if (engine::ui::Button* b = button.get())
        b->onClick.AddListener([self, handler] { if (T* me = self.get()) (me->*handler)(); }, owner);
}
} // namespace RunPages
