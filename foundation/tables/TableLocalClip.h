#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "localClip": an audio file of the local content packs (Name is
// the file name, LoadPath its content key, InAALable the region labels
// whose pack holds it).
class TableLocalClip : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string LoadPath;
    std::string InAALable;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("LoadPath", LoadPath);
        visit("InAALable", InAALable);
    }
};

} // namespace Norvane::Excel2Json::Export
