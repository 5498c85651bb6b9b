#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "AAKey": a region, the content key of its local pack and its
// default song order.
class TableAAKey : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string UrlPath;
    std::string DefOrder;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("UrlPath", UrlPath);
        visit("DefOrder", DefOrder);
    }
};

} // namespace Norvane::Excel2Json::Export
