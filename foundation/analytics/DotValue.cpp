/*
 * Turns an analytics value into text by visiting its variant, with one overload per stored type;
 * float and double share FloatText.
 */
#include "foundation/analytics/DotValue.h"

#include <charconv>
#include <cmath>

namespace Pelmo {

namespace {
template <typename F>
std::string FloatText(F v) {
    // Handled first because to_chars would spell these values "nan" and "inf".
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // The shortest form of a double fits well within 64 characters. No terminator is written, so
    // res.ptr marks the end.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
} // namespace

std::string DotValue::ToText() const {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return FloatText(v); }
        std::string operator()(double v) const { return FloatText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value_);
}

} // namespace Pelmo
