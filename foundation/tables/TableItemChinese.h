#pragma once
#include <string>

namespace Norvane::Excel2Json::Export {

// The Chinese text of a "language" row.
class TableItemChinese {
public:
    std::string StringValue;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("StringValue", StringValue);
    }
};

} // namespace Norvane::Excel2Json::Export
