#pragma once
#include "cosmetics/ShopSkinSelector.h"

// The selector of the shop's clothes (ShopSkinSelector says what it does).
class ChooseCtSp : public ShopSkinSelector {
public:
    ChooseCtSp() : ShopSkinSelector(SkinKind::Cloth) {}
};
