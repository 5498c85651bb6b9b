#pragma once
#include <cstdint>
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "valueExample": one field of every scalar type.
class TableValueExample : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    int IntValue = 0;
    float FloatValue = 0.0f;
    bool BoolValue = false;
    std::string StringValue;
    std::int64_t LongValue = 0;
    double DoubleValue = 0.0;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("IntValue", IntValue);
        visit("FloatValue", FloatValue);
        visit("BoolValue", BoolValue);
        visit("StringValue", StringValue);
        visit("LongValue", LongValue);
        visit("DoubleValue", DoubleValue);
    }
};

} // namespace Norvane::Excel2Json::Export
