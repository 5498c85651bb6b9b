#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "localMusicJson": a beat map of the local content packs
// (fields as in TableLocalClip).
class TableLocalMusicJson : public ITableValue {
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
