/*
 * Sends a GET request with limits on time and size, then turns its outcome into callbacks and a
 * settled task. The public loads pass through the header's Start, which supplies a missing handler
 * and wraps the typed success callback, and on to MakeRequest and Run.
 */
#include "foundation/VornWebLoader.h"

#include <exception>

#include "engine/core/SafeCall.h"
#include "engine/core/Settings.h"

namespace {

constexpr double kConnectTimeout = 10;
constexpr double kStallTimeout = 15;
// 64 * 1024 * 1024 = 67,108,864 bytes, kept as a double because the setting is read through
// GetDouble.
constexpr double kMaxBodyBytes = 64.0 * 1024 * 1024;
constexpr double kMaxSeconds = engine::HttpRequest::kLongestSeconds;
constexpr double kBodyBytesLimit = static_cast<double>(engine::HttpRequest::kLargestBody);

// Runs one callback inside the engine's boundary (which logs a throw) and
// keeps the message for the task.
bool Call(const char* where, const std::function<void()>& fn, std::string& failure) {
    bool threw = false;
    engine::SafeCall(where, [&] {
        try {
            fn();
        } catch (const std::exception& e) {
            threw = true;
            failure = e.what();
            // Rethrown so that SafeCall still gets the exception to log; the flag and message are
            // already stored for the caller.
            throw;
        } catch (...) {
            threw = true;
            failure = "unknown exception";
            throw;
        }
    });
    return !threw;
}

} // namespace

std::shared_ptr<engine::WebRequest> VornWebLoader::MakeRequest(const std::string& url,
                                                                std::shared_ptr<engine::DownloadHandler> handler) {
    auto request = engine::WebRequest::Get(url, std::move(handler));
    engine::HttpRequest& http = request->http();
    http.connectTimeout = engine::Settings::GetDouble("web_connect_timeout", kConnectTimeout, 0, kMaxSeconds);
    http.stallTimeout = engine::Settings::GetDouble("web_stall_timeout", kStallTimeout, 0, kMaxSeconds);
    // The range starts at 1 byte here, while the time-outs may go down to 0.
    http.maxBodyBytes =
        static_cast<std::int64_t>(engine::Settings::GetDouble("web_max_body_bytes", kMaxBodyBytes, 1, kBodyBytesLimit));
    return request;
}

engine::AsyncOp<> VornWebLoader::Run(std::shared_ptr<engine::WebRequest> request, Completed completed,
                                     std::function<void(engine::DownloadHandler&)> success, Fail fail, bool dispose) {
    engine::AsyncOp<> task;
    // The captured shared pointer keeps the request alive after Run returns. The captured task is
    // a copy that shares its state with the returned one, so settling it here settles the
    // caller's.
    request->SendWebRequest().Then([request, completed, success, fail, dispose, task](const engine::AsyncOp<>&) mutable {
        std::string failure;
        bool ok = true;
        // Runs first because CreateAsyncLoader records the outcome and result in it, before its
        // listeners are called. A throw here skips both success and fail.
        if (completed) ok = Call("web load completed callback", [&] { completed(*request); }, failure);
        if (ok) {
            // A failed request does not fail the task: after an HTTP 404 whose fail callback
            // returns normally, ok is still true and the task completes.
            if (request->result() == engine::WebRequest::Result::Success) {
                if (success) ok = Call("web load success callback", [&] { success(*request->downloadHandler()); }, failure);
            } else if (fail) {
                ok = Call("web load fail callback", [&] { fail(RequestResultState::Error); }, failure);
            }
        }
        // Comes after the callbacks, which still read the handler, and before the task settles, so
        // code waiting on the task must not expect the handler's data when dispose is true.
        if (dispose) request->Dispose();
        if (ok) task.Complete({});
        else task.Fail(failure);
    });
    return task;
}

engine::AsyncOp<> VornWebLoader::LoadAsync(const std::string& url,
                                           std::function<void(engine::DownloadHandlerBuffer&)> success, Fail fail) {
    return Start<engine::DownloadHandlerBuffer>(url, nullptr, std::move(success), std::move(fail), {}, true);
}

engine::AsyncOp<> VornWebLoader::LoadAsyncTexture(const std::string& url,
                                                  std::function<void(engine::DownloadHandlerTexture&)> success,
                                                  Fail fail) {
    return Start<engine::DownloadHandlerTexture>(url, nullptr, std::move(success), std::move(fail), {}, true);
}

engine::AsyncOp<> VornWebLoader::LoadAsyncAudioClip(const std::string& url, engine::AudioType type,
                                                    std::function<void(engine::DownloadHandlerAudioClip&)> success,
                                                    Fail fail) {
    // Built here because the handler needs the audio type, which Start has no parameter for.
    auto handler = std::make_shared<engine::DownloadHandlerAudioClip>(url, type);
    return Start<engine::DownloadHandlerAudioClip>(url, std::move(handler), std::move(success), std::move(fail), {}, true);
}

LoaderAsyncHandler<engine::DownloadHandlerBuffer> VornWebLoader::CreateAsyncLoader(
    const std::string& url, std::function<void(engine::DownloadHandlerBuffer&)> success, Fail fail) {
    // The null handler makes Start create the buffer handler itself.
    return CreateAsyncLoader<engine::DownloadHandlerBuffer>(url, nullptr, std::move(success), std::move(fail));
}
