#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "foundation/tables/TableCloths.h"
#include "foundation/tables/TableFace.h"
#include "foundation/tables/TableWeapons.h"

// The award chest: nine face-down cards, one the gift's skin and eight coin
// amounts, of which the player opens three.
class AwardPanel : public engine::Component {
public:
    enum AwardEnum { isCloth = 0, isFace = 1, isWeapon = 2 };
    bool WantsFrameSteps() const override { return false; }

    Norvane::Excel2Json::Export::TableCloths tablecloth;
    Norvane::Excel2Json::Export::TableFace tableface;
    Norvane::Excel2Json::Export::TableWeapons tableweapon;
    AwardEnum _awardState = isCloth;
    // Unlocks and reveals the skin; set by the result screen.
    std::function<void()> awardAction;
    // How often InitWeapon, InitCloth or InitFace opened the chest.
    int opened = 0;

    void InitWeapon(const Norvane::Excel2Json::Export::TableWeapons& row);
    void InitCloth(const Norvane::Excel2Json::Export::TableCloths& row);
    void InitFace(const Norvane::Excel2Json::Export::TableFace& row);
};
