#pragma once
#include <string>

#include "foundation/tables/EnumLanguageType.h"
#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "languageType": Id read as an EnumLanguageType.
class TableLanguageType : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    std::string EnumName;

    EnumLanguageType Enum() const { return static_cast<EnumLanguageType>(Id); }

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("EnumName", EnumName);
    }
};

} // namespace Norvane::Excel2Json::Export
