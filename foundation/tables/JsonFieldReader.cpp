/*
 * Turns JSON values into typed fields with strict checks. A record's VisitFields calls the reader
 * once per field; the name is looked up in a lower-cased member map, and the Read overload for the
 * field's type converts the value or throws an error naming the place. The integer overloads share
 * one range-checked conversion. The reader keeps pointers into the JSON object, so that object
 * must outlive it.
 */
#include "foundation/tables/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/JsonReader.h"

namespace Norvane::Excel2Json::Export {
namespace {
// A JSON number as an integer in [low, high]; a float counts when it is whole
// (exporters may write 3 as 3.0).
bool WholeNumber(const nlohmann::json& value, std::int64_t low, std::int64_t high, std::int64_t& out) {
    // Must come before the signed branch: is_number_integer is also true for unsigned values, and
    // 9223372036854775808 read as int64 would turn negative. The low bound needs no test here
    // because both callers pass a negative one.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(high)) return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < low || v > high) return false;
        out = v;
        return true;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // 2^63 is the first double beyond the int64 range.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return false;
        auto v = static_cast<std::int64_t>(d);
        if (v < low || v > high) return false;
        out = v;
        return true;
    }
    return false;
}
} // namespace

JsonFieldReader::Members::Members(const json& object, std::string where) : where_(std::move(where)) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::string key = Lower(it.key());
        // On a clash such as "Name" and "name" the map keeps the first member and the key is
        // marked. Nothing is thrown yet, so a clash between members that no field asks for does no
        // harm.
        if (!byName_.emplace(key, &it.value()).second) ambiguous_.insert(key);
    }
}

const nlohmann::json* JsonFieldReader::Members::Find(const std::string& name) const {
    std::string key = Lower(name);
    if (ambiguous_.count(key))
        throw std::runtime_error("Sheetlo table data: " + where_ + ": more than one member is named \"" + name +
                                 "\" (letter case aside)");
    auto it = byName_.find(key);
    return it == byName_.end() ? nullptr : it->second;
}

JsonFieldReader::JsonFieldReader(const json& object, std::string where)
    : members_(object, where), where_(std::move(where)) {}

// Folds ASCII letters only, independent of the locale; other bytes, UTF-8 included, pass
// unchanged.
std::string JsonFieldReader::Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Builds the error and leaves the throw to the caller.
std::runtime_error JsonFieldReader::DataError(const std::string& where, const std::string& what, const json& found) {
    return std::runtime_error("Sheetlo table data: " + where + ": " + what + ", found " + found.type_name() + " " +
                              engine::JsonReader::Cut(found, 40));
}

void JsonFieldReader::Read(const json& value, int& out, const std::string& where) {
    std::int64_t v = 0;
    // Goes through 64 bits so the range is tested before narrowing: 3.0 gives 3, while 2147483648
    // and 3.5 are refused.
    if (!WholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
        throw DataError(where, "expected a 32-bit integer", value);
    out = static_cast<int>(v);
}

void JsonFieldReader::Read(const json& value, std::int64_t& out, const std::string& where) {
    if (!WholeNumber(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), out))
        throw DataError(where, "expected a 64-bit integer", value);
}

void JsonFieldReader::Read(const json& value, float& out, const std::string& where) {
    if (!value.is_number()) throw DataError(where, "expected a number", value);
    // Checked before the cast: one of a double beyond a float is undefined.
    double v = value.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused too.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
        throw DataError(where, "expected a number in the range of a float", value);
    out = static_cast<float>(v);
}

void JsonFieldReader::Read(const json& value, double& out, const std::string& where) {
    if (!value.is_number()) throw DataError(where, "expected a number", value);
    out = value.get<double>();
}

void JsonFieldReader::Read(const json& value, bool& out, const std::string& where) {
    // No conversion from numbers: 0 and 1 are errors.
    if (!value.is_boolean()) throw DataError(where, "expected true or false", value);
    out = value.get<bool>();
}

void JsonFieldReader::Read(const json& value, std::string& out, const std::string& where) {
    if (!value.is_string()) throw DataError(where, "expected a string", value);
    out = value.get<std::string>();
}

} // namespace Norvane::Excel2Json::Export
