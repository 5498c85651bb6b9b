#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "Face": one face skin; AddNum is its extra hearts, IsDouble the
// head mesh it is drawn on.
class TableFace : public ITableValue {
public:
    int Index = 0;
    int NameID = 0;
    std::string UnlockType;
    int UnlockNeed = 0;
    std::string Level;
    int AddNum = 0;
    bool IsDouble = false;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Index", Index);
        visit("NameID", NameID);
        visit("UnlockType", UnlockType);
        visit("UnlockNeed", UnlockNeed);
        visit("Level", Level);
        visit("AddNum", AddNum);
        visit("IsDouble", IsDouble);
    }
};

} // namespace Norvane::Excel2Json::Export
