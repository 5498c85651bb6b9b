#pragma once
#include "cosmetics/SkinChangeHall.h"

// The hall's change page of the weapons (SkinChangeHall says what a page does).
class WeaponChangeHall : public SkinChangeHall {
public:
    WeaponChangeHall() : SkinChangeHall(SkinKind::Weapon) {}
    void CreateWeaponItem(int i, bool isLast) { CreateItem(i, isLast); }
    void ChooseWeaponUI(engine::GameObject* icon, const std::string& kind, int index) { ChooseUI(icon, kind, index); }
};
