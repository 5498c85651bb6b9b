#pragma once
#include "cosmetics/ShopSkinPage.h"

// The shop's page of the clothes (ShopSkinPage says what a page does).
class ShopClothUI : public ShopSkinPage {
public:
    ShopClothUI() : ShopSkinPage(SkinKind::Cloth) {}
};
