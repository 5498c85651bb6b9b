#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/tables/ITable.h"
#include "foundation/tables/ITableT.h"

namespace Norvane::Excel2Json::Export {

// One table of the table file: its rows in file order and the index maps the
// exporter computed (column -> key -> row position). A lookup is two map
// reads and one array read; a position outside Data is a data error and
// throws, never reads past the rows.
template <typename T>
class Table : public ITable, public ITableT<T> {
public:
    using Row = T;
    using IntIndex = std::unordered_map<int, std::int64_t>;
    using StringIndex = std::unordered_map<std::string, std::int64_t>;

    std::vector<T> Data;
    std::unordered_map<std::string, IntIndex> IntKeys;
    std::unordered_map<std::string, StringIndex> StringKeys;

    explicit Table(std::string tableName) : name_(std::move(tableName)) {}

    const std::string& TableName() const { return name_; }

    const T& GetValue(const std::string& column, const std::string& key) const override {
        auto col = StringKeys.find(column);
        if (col == StringKeys.end())
            throw std::out_of_range("table \"" + name_ + "\" has no string index \"" + column + "\"");
        auto it = col->second.find(key);
        if (it == col->second.end())
            throw std::out_of_range("table \"" + name_ + "\" has no row with " + column + " \"" + key + "\"");
        return RowAt(it->second, column, "\"" + key + "\"");
    }

    const T& GetValue(const std::string& column, int key) const override {
        auto col = IntKeys.find(column);
        if (col == IntKeys.end())
            throw std::out_of_range("table \"" + name_ + "\" has no int index \"" + column + "\"");
        auto it = col->second.find(key);
        if (it == col->second.end())
            throw std::out_of_range("table \"" + name_ + "\" has no row with " + column + " " + std::to_string(key));
        return RowAt(it->second, column, std::to_string(key));
    }

    // True when the column has a string index holding the key.
    bool Has(const std::string& column, const std::string& key) const override {
        auto col = StringKeys.find(column);
        return col != StringKeys.end() && col->second.count(key) > 0;
    }
    // True when the column has an int index holding the key.
    bool Has(const std::string& column, int key) const {
        auto col = IntKeys.find(column);
        return col != IntKeys.end() && col->second.count(key) > 0;
    }

    const ITableValue& Get(const std::string& column, const std::string& key) const override {
        return GetValue(column, key);
    }
    const ITableValue& Get(const std::string& column, int key) const override { return GetValue(column, key); }

    // The indexers of the list classes.
    const T& operator()(const std::string& column, const std::string& key) const { return GetValue(column, key); }
    const T& operator()(const std::string& column, int key) const { return GetValue(column, key); }

private:
    const T& RowAt(std::int64_t position, const std::string& column, const std::string& key) const {
        if (position < 0 || static_cast<std::uint64_t>(position) >= Data.size())
            throw std::out_of_range("table \"" + name_ + "\": " + column + " " + key + " points to row " +
                                    std::to_string(position) + ", but the table has " +
                                    std::to_string(Data.size()) + " rows");
        return Data[static_cast<size_t>(position)];
    }

    std::string name_;
};

} // namespace Norvane::Excel2Json::Export
