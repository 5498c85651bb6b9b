#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"
#include "foundation/tables/TableArrayExample.h"
#include "foundation/tables/TableEnumExample.h"
#include "foundation/tables/TableValueExample.h"

namespace Norvane::Excel2Json::Export {

// A row of "linkExample": names of rows of three other tables, answered
// as those rows through AllTables::GetLink.
class TableLinkExample : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string ValueExample;
    std::string ArrayExample;
    std::string EnumExample;

    // The linked rows (by "name"); none for a blank name.
    const TableValueExample* ValueExampleRow() const;
    const TableArrayExample* ArrayExampleRow() const;
    const TableEnumExample* EnumExampleRow() const;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("ValueExample", ValueExample);
        visit("ArrayExample", ArrayExample);
        visit("EnumExample", EnumExample);
    }
};

} // namespace Norvane::Excel2Json::Export
