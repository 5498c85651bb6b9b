#pragma once
#include <string>

#include "foundation/tables/EnumEnumExample.h"
#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "enumExample": Id read as an EnumEnumExample.
class TableEnumExample : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string EnumName;

    EnumEnumExample Enum() const { return static_cast<EnumEnumExample>(Id); }

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("EnumName", EnumName);
    }
};

} // namespace Norvane::Excel2Json::Export
