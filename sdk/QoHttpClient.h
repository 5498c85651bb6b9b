#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/net/Http.h"
#include "engine/routine/Routine.h"
#include "sdk/HttpGetSuccessResult.h"
#include "sdk/HttpPostSuccessResult.h"

namespace Pelmo {

// The SDK's own small HTTP client: each request is a routine on this
// persistent component. Certificates and host names are always verified
// (engine::Http); a response body above the setting "sdk_http_max_body_bytes"
// (8 MiB by default) fails the request.
class QoHttpClient : public engine::Component {
public:
    using Headers = std::map<std::string, std::string>;
    using Fail = std::function<void(const std::string&)>;

    static constexpr const char* kObjectName = "QoHttpClient";

    static QoHttpClient* CreateInstance();
    bool WantsFrameSteps() const override { return false; }

    // A time-out of 1 s or more bounds the whole request; below that the
    // engine's defaults apply. An HTTP error status or a network error calls
    // fail with the reason; fail and success may be empty.
    static engine::Routine IEVornHttpGet(std::string url, std::function<void(const HttpGetSuccessResult&)> success,
                                         Fail fail, Headers header, int timeOut);
    // The text goes out as its bytes, unchanged (not form-encoded).
    static engine::Routine IEVornHttpPost(std::string url, std::string data,
                                          std::function<void(const HttpPostSuccessResult&)> success, Fail fail,
                                          Headers header, int timeOut);

    static constexpr double kDefaultMaxBodyBytes = 8.0 * 1024 * 1024;

private:
    // Sends the request and waits for it; success gets the response.
    static engine::Routine Exchange(engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> success,
                                    Fail fail);
};

} // namespace Pelmo
