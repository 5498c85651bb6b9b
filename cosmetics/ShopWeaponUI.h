#pragma once
#include "cosmetics/ShopSkinPage.h"

// The shop's page of the weapons (ShopSkinPage says what a page does).
class ShopWeaponUI : public ShopSkinPage {
public:
    ShopWeaponUI() : ShopSkinPage(SkinKind::Weapon) {}
};
