#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOp.h"

namespace engine {

struct HttpRequest {
    // The most a time-out or the body cap may be (a day, 16 GB); beyond
    // that the worker holds them to these.
    static constexpr double kLongestSeconds = 86400;
    static constexpr std::int64_t kLargestBody = 16ll * 1024 * 1024 * 1024;

    std::string method = "GET"; // "GET" or "POST"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double connectTimeout = 10;  // seconds to connect
    double stallTimeout = 15;    // seconds without a byte before giving up
    double totalTimeout = 0;     // seconds for the whole request; 0 = none
    std::int64_t maxBodyBytes = 64ll * 1024 * 1024; // a larger body fails
};

struct HttpResponse {
    enum class Outcome { Success, HttpError, NetworkError, TimedOut, TooLarge };
    Outcome outcome = Outcome::NetworkError;
    long status = 0;
    // Header names in lower case; repeated headers are joined with ", ".
    std::map<std::string, std::string> headers;
    std::string body;
    std::string error;
    bool ok() const { return outcome == Outcome::Success; }
};

// HTTP on libcurl: one worker thread drives every request; the result is
// delivered on the main thread at a frame boundary, never inside Send. TLS
// certificates and host names are always verified; only http:// and https://
// are spoken, also across redirects (at most 5).
//
// The operation succeeds only for a 2xx/3xx answer. Otherwise it fails with
// the reason as its error, and its Value() still holds the response (outcome,
// status, headers and, for an HTTP error, the body).
//
// Send, Get and Shutdown are called on the main thread.
class Http {
public:
    static AsyncOp<HttpResponse> Send(HttpRequest request);
    static AsyncOp<HttpResponse> Get(const std::string& url);
    // Requests sent whose operation has not completed yet (tests wait on this).
    static int InFlight();
    // Stops the worker and joins it (engine shutdown, process exit). Requests
    // still running, and results not yet delivered, are dropped: their
    // operations never complete.
    static void Shutdown();

    // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT", and the older forms
    // servers still send) as seconds since 1970 UTC; nothing when it does
    // not read as a date. Any thread.
    static std::optional<std::int64_t> ParseDate(const std::string& text);
};

} // namespace engine
