#pragma once
#include <optional>
#include <string>

#include "foundation/tables/ITableValue.h"
#include "foundation/tables/TableItemChinese.h"
#include "foundation/tables/TableItemEnglish.h"

namespace Norvane::Excel2Json::Export {

// A row of "language": the Chinese and English text of the text key Name.
class TableLanguage : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    // Empty when the row has no record for that language.
    std::optional<TableItemChinese> Chinese;
    std::optional<TableItemEnglish> English;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("Chinese", Chinese);
        visit("English", English);
    }
};

} // namespace Norvane::Excel2Json::Export
