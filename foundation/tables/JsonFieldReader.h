#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

namespace Norvane::Excel2Json::Export {

// Fills a record from a JSON object of the table file. Members are matched
// to the fields by name whatever their letter case (the exporter chooses
// it). A missing or null member keeps the field's default; a member of the
// wrong type is a data error: std::runtime_error naming the place, e.g.
// "Weapons.Data[2].AddNum".
class JsonFieldReader {
public:
    using json = nlohmann::json;

    // The members of an object by lower-case name. Two members that differ
    // only in case are an error when that name is asked for.
    class Members {
    public:
        Members(const json& object, std::string where);
        // The member, or null when absent.
        const json* Find(const std::string& name) const;

    private:
        std::unordered_map<std::string, const json*> byName_;
        std::unordered_set<std::string> ambiguous_;
        std::string where_;
    };

    template <typename Record>
    static void Fill(const json& object, Record& record, const std::string& where) {
        if (!object.is_object()) throw DataError(where, "expected an object", object);
        JsonFieldReader reader(object, where);
        record.VisitFields(reader);
    }

    template <typename T>
    void operator()(const char* name, T& field) {
        const json* value = members_.Find(name);
        if (!value || value->is_null()) return;
        Read(*value, field, where_ + "." + name);
    }

    static std::string Lower(std::string text);
    static std::runtime_error DataError(const std::string& where, const std::string& what, const json& found);

    static void Read(const json& value, int& out, const std::string& where);
    static void Read(const json& value, std::int64_t& out, const std::string& where);
    static void Read(const json& value, float& out, const std::string& where);
    static void Read(const json& value, double& out, const std::string& where);
    static void Read(const json& value, bool& out, const std::string& where);
    static void Read(const json& value, std::string& out, const std::string& where);

    template <typename T>
    static void Read(const json& value, std::vector<T>& out, const std::string& where) {
        if (!value.is_array()) throw DataError(where, "expected an array", value);
        out.clear();
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            T element{}; // through a local: std::vector<bool> hands out no bool&
            Read(value[i], element, where + "[" + std::to_string(i) + "]");
            out.push_back(std::move(element));
        }
    }

    // A record that may be absent: a missing or null member leaves it empty.
    template <typename T>
    static void Read(const json& value, std::optional<T>& out, const std::string& where) {
        out.emplace();
        Read(value, *out, where);
    }

    // A nested record.
    template <typename Record>
    static void Read(const json& value, Record& out, const std::string& where) {
        Fill(value, out, where);
    }

private:
    JsonFieldReader(const json& object, std::string where);

    Members members_;
    std::string where_;
};

} // namespace Norvane::Excel2Json::Export
