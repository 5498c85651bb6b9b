#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "Cloths": one cloth skin; AddNum is its coin bonus in percent,
// ModelType the body mesh ("DQ", "CK" or "DK").
class TableCloths : public ITableValue {
public:
    int Index = 0;
    int NameID = 0;
    std::string UnlockType;
    int UnlockNeed = 0;
    std::string Level;
    float AddNum = 0.0f;
    std::string ModelType;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Index", Index);
        visit("NameID", NameID);
        visit("UnlockType", UnlockType);
        visit("UnlockNeed", UnlockNeed);
        visit("Level", Level);
        visit("AddNum", AddNum);
        visit("ModelType", ModelType);
    }
};

} // namespace Norvane::Excel2Json::Export
