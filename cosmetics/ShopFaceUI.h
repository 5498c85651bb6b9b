#pragma once
#include "cosmetics/ShopSkinPage.h"

// The shop's page of the faces (ShopSkinPage says what a page does).
class ShopFaceUI : public ShopSkinPage {
public:
    ShopFaceUI() : ShopSkinPage(SkinKind::Face) {}
};
