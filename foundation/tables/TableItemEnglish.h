#pragma once
#include <string>

namespace Norvane::Excel2Json::Export {

// The English text of a "language" row.
class TableItemEnglish {
public:
    std::string StringValue;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("StringValue", StringValue);
    }
};

} // namespace Norvane::Excel2Json::Export
