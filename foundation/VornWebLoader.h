#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOp.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/DownloadHandlerAudioClip.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"
#include "foundation/LoaderAsyncHandler.h"
#include "foundation/RequestResultState.h"

// GET of one URL as an asynchronous task. Every load starts at once; its
// callbacks and the task's completion run on the main thread at a later frame
// boundary. On success the success callback gets the download handler, on
// any other outcome (network error, time-out, HTTP error status, a body too
// large or not of the handler's kind) the fail callback gets Error. A missing
// callback is skipped. After the callbacks the handler is disposed, so they
// take what they need (text, bytes, texture, clip) before they return. The
// task then completes; a callback that throws ends it failed with that
// message (the exception is logged).
//
// Requests use the settings "web_connect_timeout" (10 s), "web_stall_timeout"
// (15 s without a byte) and "web_max_body_bytes" (64 MiB); TLS is verified.
// "file://" URLs and absolute paths read a local file (the download cache).
class VornWebLoader {
public:
    using Fail = std::function<void(RequestResultState)>;
    using Completed = std::function<void(engine::WebRequest&)>;

    static engine::AsyncOp<> LoadAsync(const std::string& url, std::function<void(engine::DownloadHandlerBuffer&)> success,
                                       Fail fail);
    static engine::AsyncOp<> LoadAsyncTexture(const std::string& url,
                                              std::function<void(engine::DownloadHandlerTexture&)> success, Fail fail);
    static engine::AsyncOp<> LoadAsyncAudioClip(const std::string& url, engine::AudioType type,
                                                std::function<void(engine::DownloadHandlerAudioClip&)> success, Fail fail);

    // The general form: completed gets the finished request before success or
    // fail. Without a handler a new T is used (a T that needs arguments must
    // be given).
    template <typename T>
    static engine::AsyncOp<> LoadAsyncFromLoader(const std::string& url, std::shared_ptr<T> handler,
                                                 std::function<void(T&)> success, Fail fail, Completed completed) {
        return Start<T>(url, std::move(handler), std::move(success), std::move(fail), std::move(completed), true);
    }

    // A pollable load: success and fail join the handle's events; the handle
    // records Success only for a successful request, Error for anything else.
    // Its Result (the handler) stays until the handle is released.
    template <typename T>
    static LoaderAsyncHandler<T> CreateAsyncLoader(const std::string& url, std::shared_ptr<T> handler,
                                                   std::function<void(T&)> success, Fail fail) {
        LoaderAsyncHandler<T> h;
        h.OnSuccess(std::move(success));
        h.OnFail(std::move(fail));
        auto s = h.s_;
        auto onSuccess = [s](T& result) {
            if (s->released) return;
            auto listeners = s->onSuccess;
            for (auto& fn : listeners) fn(result);
        };
        auto onFail = [s](RequestResultState state) {
            if (s->released) return;
            auto listeners = s->onFail;
            for (auto& fn : listeners) fn(state);
        };
        auto completed = [s](engine::WebRequest& request) {
            if (s->released) return;
            s->outcome = request.result() == engine::WebRequest::Result::Success ? RequestResultState::Success
                                                                                  : RequestResultState::Error;
            s->result = std::dynamic_pointer_cast<T>(request.downloadHandler());
        };
        s->task = Start<T>(url, std::move(handler), onSuccess, onFail, completed, false);
        return h;
    }
    static LoaderAsyncHandler<engine::DownloadHandlerBuffer> CreateAsyncLoader(
        const std::string& url, std::function<void(engine::DownloadHandlerBuffer&)> success, Fail fail);

    // A GET request for the URL with the settings' time-outs and body cap.
    static std::shared_ptr<engine::WebRequest> MakeRequest(const std::string& url,
                                                           std::shared_ptr<engine::DownloadHandler> handler);

private:
    template <typename T>
    static engine::AsyncOp<> Start(const std::string& url, std::shared_ptr<T> handler, std::function<void(T&)> success,
                                   Fail fail, Completed completed, bool dispose) {
        static_assert(std::is_base_of_v<engine::DownloadHandler, T>, "T must be a download handler");
        if (!handler) {
            if constexpr (std::is_default_constructible_v<T>) handler = std::make_shared<T>();
            else throw std::invalid_argument("this kind of download handler must be given");
        }
        std::function<void(engine::DownloadHandler&)> typed;
        if (success) typed = [success](engine::DownloadHandler& h) { success(static_cast<T&>(h)); };
        return Run(MakeRequest(url, handler), std::move(completed), std::move(typed), std::move(fail), dispose);
    }

    static engine::AsyncOp<> Run(std::shared_ptr<engine::WebRequest> request, Completed completed,
                                 std::function<void(engine::DownloadHandler&)> success, Fail fail, bool dispose);
};
