#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "AwardConfig": the coins of one card of the award chest.
class TableAwardConfig : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    int CoinNum = 0;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("CoinNum", CoinNum);
    }
};

} // namespace Norvane::Excel2Json::Export
