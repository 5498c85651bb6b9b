/*
 * Reads reply envelopes from JSON, with or without a typed result.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Pelmo {

template <typename T = void>
struct QoRsp;

// The publisher's reply envelope; "ok" exactly means success.
template <>
struct QoRsp<void> {
    std::string ret;
    std::string error;
    bool IsOK() const { return ret == "ok"; }
};

template <typename T>
struct QoRsp : QoRsp<void> {
    T result{};
};

struct InitSdkRsp : QoRsp<> {};

inline void from_json(const nlohmann::json& j, QoRsp<>& r) {
    // A missing "ret" becomes empty text, so IsOK is then false.
    r.ret = j.value("ret", "");
    r.error = j.value("error", "");
}

template <typename T>
void from_json(const nlohmann::json& j, QoRsp<T>& r) {
    // The cast selects the plain overload for the shared fields; without it this template would
    // call itself endlessly.
    from_json(j, static_cast<QoRsp<>&>(r));
    // Without a "result" member the value-initialized default stays.
    if (auto it = j.find("result"); it != j.end()) r.result = it->template get<T>();
}

} // namespace Pelmo
