#pragma once
#include <functional>

#include "engine/core/Component.h"

// The full-screen reveal of a skin just won. The caller hands over what the
// use button does (equip the skin and go on); the reveal runs it at most once.
// The result screen knows the reveal only through this face, so the panel
// of the cosmetics can stand in for the screen's own.
class SkinReveal : public engine::Component {
public:
    enum class Kind { Weapon, Cloth, Face };
    bool WantsFrameSteps() const override { return false; }
    virtual void Show(Kind kind, int index, std::function<void()> use) = 0;
};
