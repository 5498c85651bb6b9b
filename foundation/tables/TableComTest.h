#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "ComTest": a free-text setting (row "newplaymusic").
class TableComTest : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string Config1;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("Config1", Config1);
    }
};

} // namespace Norvane::Excel2Json::Export
