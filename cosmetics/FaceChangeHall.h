#pragma once
#include "cosmetics/SkinChangeHall.h"

// The hall's change page of the faces (SkinChangeHall says what a page does).
class FaceChangeHall : public SkinChangeHall {
public:
    FaceChangeHall() : SkinChangeHall(SkinKind::Face) {}
    void CreateFaceItem(int i, bool isLast) { CreateItem(i, isLast); }
    void ChooseFaceUI(engine::GameObject* icon, const std::string& kind, int index) { ChooseUI(icon, kind, index); }
};
