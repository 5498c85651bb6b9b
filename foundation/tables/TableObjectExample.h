#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"
#include "foundation/tables/TableItemVector3.h"
#include "foundation/tables/TableItemVector3Array.h"

namespace Norvane::Excel2Json::Export {

// A row of "objectExample": nested records.
class TableObjectExample : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    TableItemVector3 Vector3;
    TableItemVector3Array Vector3Array;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("Vector3", Vector3);
        visit("Vector3Array", Vector3Array);
    }
};

} // namespace Norvane::Excel2Json::Export
