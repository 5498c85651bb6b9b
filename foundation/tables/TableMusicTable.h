#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "MusicTable": Localpath is the resource path of a song
// catalogue (row "all").
class TableMusicTable : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string Pt;
    std::string Localpath;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("Pt", Pt);
        visit("Localpath", Localpath);
    }
};

} // namespace Norvane::Excel2Json::Export
