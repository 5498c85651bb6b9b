#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Pelmo {

// One element of an analytics key,value array: a number, a bool or a text.
// An enumeration value of the analytics vocabulary (anything with an
// EnumName overload) is held as its name, which is how it is sent.
class DotValue {
public:
    using Variant = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

    DotValue(bool v) : value_(v) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    DotValue(T v) {
        if constexpr (sizeof(T) <= 4 && std::is_signed_v<T>)
            value_ = static_cast<std::int32_t>(v);
        else
            value_ = static_cast<std::int64_t>(v);
    }
    DotValue(float v) : value_(v) {}
    DotValue(double v) : value_(v) {}
    DotValue(const char* v) : value_(std::string(v ? v : "")) {}
    DotValue(std::string_view v) : value_(std::string(v)) {}
    DotValue(std::string v) : value_(std::move(v)) {}
    template <typename E>
        requires std::is_enum_v<E> && requires(E e) {
            { EnumName(e) } -> std::convertible_to<std::string>;
        }
    DotValue(E e) : value_(std::string(EnumName(e))) {}

    const Variant& value() const { return value_; }

    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const {
        return std::holds_alternative<std::int32_t>(value_) || std::holds_alternative<std::int64_t>(value_);
    }
    bool IsFloating() const { return std::holds_alternative<float>(value_) || std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }

    // The text form: integers in decimal, floating numbers in their shortest
    // round-trip digits at their own precision (0.1f is "0.1"), bools as
    // "true"/"false", texts as they are.
    std::string ToText() const;

    bool operator==(const DotValue& other) const = default;

private:
    Variant value_;
};

// A flat key,value,key,value... array.
using DotValues = std::vector<DotValue>;

} // namespace Pelmo
