#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "AwardGift": a skin given after Finish wins (Key is its
// ownership key, Idx its index in its table).
class TableAwardGift : public ITableValue {
public:
    int Id = 0;
    std::string Key;
    int Finish = 0;
    int Idx = 0;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Key", Key);
        visit("Finish", Finish);
        visit("Idx", Idx);
    }
};

} // namespace Norvane::Excel2Json::Export
