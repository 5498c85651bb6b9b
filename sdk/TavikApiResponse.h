#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "sdk/HttpPostSuccessResult.h"

namespace Pelmo {

template <typename T = void>
class TavikApiResponse;

// A reply of the publisher's service. TavikApiResponse<> is the plain form;
// TavikApiResponse<T> also carries the body read as T.
template <>
class TavikApiResponse<void> {
public:
    TavikApiResponse() = default;
    explicit TavikApiResponse(HttpPostSuccessResult response) : HttpResponse(std::move(response)) {}

    HttpPostSuccessResult HttpResponse;
    const std::string& BodyString() const { return HttpResponse.Data; }
    std::int64_t StateCode() const { return HttpResponse.StateCode; }
    bool IsSuccess() const { return HttpResponse.StateCode == 200; }

    // Nothing when the body is not JSON of that shape.
    template <typename U>
    std::optional<U> ReadBodyAs() const {
        auto j = engine::JsonReader::Parse(BodyString());
        if (!j) return std::nullopt;
        try {
            return j->get<U>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

    template <typename U>
    TavikApiResponse<U> ToResponse() const;
};

template <typename T>
class TavikApiResponse : public TavikApiResponse<void> {
public:
    using TavikApiResponse<void>::TavikApiResponse;
    // Read from the body only when the status is 200.
    std::optional<T> Body;
};

template <typename U>
TavikApiResponse<U> TavikApiResponse<void>::ToResponse() const {
    TavikApiResponse<U> out(HttpResponse);
    if (IsSuccess()) out.Body = ReadBodyAs<U>();
    return out;
}

} // namespace Pelmo
