#pragma once
#include "cosmetics/ShopSkinSelector.h"

// The selector of the shop's faces (ShopSkinSelector says what it does).
class ChooseFcSp : public ShopSkinSelector {
public:
    ChooseFcSp() : ShopSkinSelector(SkinKind::Face) {}
};
