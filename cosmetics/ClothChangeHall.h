#pragma once
#include "cosmetics/SkinChangeHall.h"

// The hall's change page of the clothes (SkinChangeHall says what a page does).
class ClothChangeHall : public SkinChangeHall {
public:
    ClothChangeHall() : SkinChangeHall(SkinKind::Cloth) {}
    void CreateClothItem(int i, bool isLast) { CreateItem(i, isLast); }
    void ChooseClothUI(engine::GameObject* icon, const std::string& kind, int index) { ChooseUI(icon, kind, index); }
};
