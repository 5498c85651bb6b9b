#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "WebUrlPath": where the beat maps of songs with the region
// prefix Name are fetched from (Localpath in the editor, Webpath on devices).
class TableWebUrlPath : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string Localpath;
    std::string Webpath;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("Localpath", Localpath);
        visit("Webpath", Webpath);
    }
};

} // namespace Norvane::Excel2Json::Export
