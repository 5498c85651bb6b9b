#pragma once
#include <vector>

#include "foundation/tables/TableItemVector3.h"

namespace Norvane::Excel2Json::Export {

// A list of TableItemVector3.
class TableItemVector3Array {
public:
    std::vector<TableItemVector3> Vector3;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Vector3", Vector3);
    }
};

} // namespace Norvane::Excel2Json::Export
