#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "Weapons": one weapon skin; AddNum is its score bonus in percent.
class TableWeapons : public ITableValue {
public:
    int Index = 0;
    int NameID = 0;
    std::string UnlockType;
    int UnlockNeed = 0;
    std::string Level;
    float AddNum = 0.0f;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Index", Index);
        visit("NameID", NameID);
        visit("UnlockType", UnlockType);
        visit("UnlockNeed", UnlockNeed);
        visit("Level", Level);
        visit("AddNum", AddNum);
    }
};

} // namespace Norvane::Excel2Json::Export
