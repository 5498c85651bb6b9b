#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A table seen without its row type: by name through AllTables::Database.
class ITable {
public:
    virtual ~ITable() = default;
    virtual bool Has(const std::string& column, const std::string& key) const = 0;
    virtual const ITableValue& Get(const std::string& column, const std::string& key) const = 0;
    virtual const ITableValue& Get(const std::string& column, int key) const = 0;
};

} // namespace Norvane::Excel2Json::Export
