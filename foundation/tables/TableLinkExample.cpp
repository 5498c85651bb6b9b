/*
 * Turns the stored names into rows by asking AllTables::GetLink for a match in the target table's
 * "name" column. Defining this here keeps AllTables.h out of the header.
 */
#include "foundation/tables/TableLinkExample.h"

#include "foundation/tables/AllTables.h"

namespace Norvane::Excel2Json::Export {

const TableValueExample* TableLinkExample::ValueExampleRow() const {
    return AllTables::GetLink<TableValueExample>("valueExample", "name", ValueExample);
}

const TableArrayExample* TableLinkExample::ArrayExampleRow() const {
    return AllTables::GetLink<TableArrayExample>("arrayExample", "name", ArrayExample);
}

const TableEnumExample* TableLinkExample::EnumExampleRow() const {
    return AllTables::GetLink<TableEnumExample>("enumExample", "name", EnumExample);
}

} // namespace Norvane::Excel2Json::Export
