#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "MoveBlockNum": a count range.
class TableMoveBlockNum : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    int MinCount = 0;
    int MaxCount = 0;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("MinCount", MinCount);
        visit("MaxCount", MaxCount);
    }
};

} // namespace Norvane::Excel2Json::Export
