/*
 * Turns GET and POST calls into engine HTTP requests and reports each outcome through callbacks.
 * Both public methods build the request with MakeRequest and hand it to Exchange, the one
 * coroutine, which waits for the reply and then calls either success or fail. The client keeps no
 * state of its own between requests.
 */
#include "sdk/QoHttpClient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/net/Http.h"

namespace Pelmo {
namespace {

engine::HttpRequest MakeRequest(const char* method, std::string url, const QoHttpClient::Headers& header,
                                int timeOut) {
    engine::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    for (const auto& [name, value] : header) request.headers.emplace_back(name, value);
    if (timeOut >= 1) request.totalTimeout = timeOut;
    // Read anew for each request, so a changed setting applies from the next one.
    request.maxBodyBytes = static_cast<std::int64_t>(
        engine::Settings::GetDouble("sdk_http_max_body_bytes", QoHttpClient::kDefaultMaxBodyBytes, 1,
                                    static_cast<double>(engine::HttpRequest::kLargestBody)));
    return request;
}

} // namespace

QoHttpClient* QoHttpClient::CreateInstance() {
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<QoHttpClient>();
}

// The parameters are taken by value because the coroutine outlives the call: they must live in its
// frame across the wait, where references to the caller's objects could dangle.
engine::Routine QoHttpClient::Exchange(engine::HttpRequest request,
                                       std::function<void(const engine::HttpResponse&)> success, Fail fail) {
    auto op = engine::Http::Send(std::move(request));
    auto done = [op] { return op.IsDone(); };
    co_await engine::Wait::Until(done);
    if (!op.Succeeded()) {
        if (fail) fail(op.Error());
        co_return;
    }
    if (success) success(op.Value());
}

engine::Routine QoHttpClient::IEVornHttpGet(std::string url, std::function<void(const HttpGetSuccessResult&)> success,
                                            Fail fail, Headers header, int timeOut) {
    return Exchange(MakeRequest("GET", std::move(url), header, timeOut),
                    [success](const engine::HttpResponse& r) {
                        // The wrapping lambda is never empty, so the check in Exchange can't tell
                        // that the caller gave no success callback. Without this test an empty one
                        // would throw std::bad_function_call.
                        if (success) success(HttpGetSuccessResult{r.body, r.headers, r.status});
                    },
                    std::move(fail));
}

engine::Routine QoHttpClient::IEVornHttpPost(std::string url, std::string data,
                                             std::function<void(const HttpPostSuccessResult&)> success, Fail fail,
                                             Headers header, int timeOut) {
    engine::HttpRequest request = MakeRequest("POST", std::move(url), header, timeOut);
    // The body must be in place before the request is moved into Exchange.
    request.body = std::move(data);
    return Exchange(std::move(request),
                    [success](const engine::HttpResponse& r) {
                        if (success) success(HttpPostSuccessResult{r.body, r.headers, r.status});
                    },
                    std::move(fail));
}

} // namespace Pelmo
