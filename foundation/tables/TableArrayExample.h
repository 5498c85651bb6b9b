#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "arrayExample": one array field of every scalar type.
class TableArrayExample : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::vector<int> IntArray;
    std::vector<float> FloatArray;
    std::vector<bool> BoolArray;
    std::vector<std::string> StringArray;
    std::vector<std::int64_t> LongArray;
    std::vector<double> DoubleArray;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("IntArray", IntArray);
        visit("FloatArray", FloatArray);
        visit("BoolArray", BoolArray);
        visit("StringArray", StringArray);
        visit("LongArray", LongArray);
        visit("DoubleArray", DoubleArray);
    }
};

} // namespace Norvane::Excel2Json::Export
