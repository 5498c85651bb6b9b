#pragma once
#include <string>

namespace Norvane::Excel2Json::Export {

// A table seen with its row type T. (Named apart from ITable: C++ cannot
// overload a class name with a template.)
template <typename T>
class ITableT {
public:
    virtual ~ITableT() = default;
    virtual const T& GetValue(const std::string& column, const std::string& key) const = 0;
    virtual const T& GetValue(const std::string& column, int key) const = 0;
};

} // namespace Norvane::Excel2Json::Export
