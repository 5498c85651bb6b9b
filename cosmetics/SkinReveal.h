#pragma once
#include <functional>

#include "cosmetics/SkinKind.h"

// Hands the scene's unlock reveal (UnLockAnimPanel) the equip action of the
// kind, then shows item `index` of the kind with it. False, showing nothing,
// when the scene has no reveal or the table no such item.
bool RevealSkin(SkinKind kind, int index, std::function<void()> equip);
