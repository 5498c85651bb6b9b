#pragma once
#include "cosmetics/ShopSkinSelector.h"

// The selector of the shop's weapons (ShopSkinSelector says what it does).
class ChooseWpSp : public ShopSkinSelector {
public:
    ChooseWpSp() : ShopSkinSelector(SkinKind::Weapon) {}
};
