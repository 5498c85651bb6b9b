#pragma once
#include <optional>
#include <string>
#include <variant>

namespace engine {

// What a host method answers: nothing (a void method, or a Java null), a
// bool or a text.
class HostValue {
public:
    HostValue() = default;
    HostValue(bool value) : value_(value) {}
    HostValue(std::string value) : value_(std::move(value)) {}
    HostValue(const char* value) : value_(std::string(value ? value : "")) {}
    HostValue(std::optional<std::string> value) {
        if (value) value_ = std::move(*value);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }

    // The bool, or false for anything else (a Java boolean return read from null).
    bool AsBool() const { return IsBool() && std::get<bool>(value_); }
    // The text, or nothing for anything else.
    std::optional<std::string> AsString() const {
        if (IsString()) return std::get<std::string>(value_);
        return std::nullopt;
    }

    bool operator==(const HostValue&) const = default;

private:
    std::variant<std::monostate, bool, std::string> value_;
};

} // namespace engine
