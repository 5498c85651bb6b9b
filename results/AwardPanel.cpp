#include "results/AwardPanel.h"

void AwardPanel::InitWeapon(const Norvane::Excel2Json::Export::TableWeapons& row) {
    tableweapon = row;
    _awardState = isWeapon;
    ++opened;
}

void AwardPanel::InitCloth(const Norvane::Excel2Json::Export::TableCloths& row) {
    tablecloth = row;
    _awardState = isCloth;
    ++opened;
}

void AwardPanel::InitFace(const Norvane::Excel2Json::Export::TableFace& row) {
    tableface = row;
    _awardState = isFace;
    ++opened;
}
