/*
 * Offers the web loads as routines that wait across frames. The plain loads build their request
 * through VornWebLoader::MakeRequest, so they share its limits, and then Run sends it, waits and
 * calls the callbacks itself. The pollable form instead hands the work to VornWebLoader and only
 * waits for the handle.
 */
#include "foundation/VornWebYieldLoader.h"

engine::Routine VornWebYieldLoader::Run(std::shared_ptr<engine::WebRequest> request, Completed completed,
                                        std::function<void(engine::DownloadHandler&)> success, Fail fail) {
    // The parameters are taken by value, so the coroutine frame owns the request and callbacks
    // while it is suspended.
    auto send = request->SendWebRequest();
    auto sent = [send] { return send.IsDone(); };
    co_await engine::Wait::Until(sent);
    // completed runs first for either outcome, so it can inspect the request before success or
    // fail is called.
    if (completed) completed(*request);
    if (request->result() == engine::WebRequest::Result::Success) {
        if (success) success(*request->downloadHandler());
    } else if (fail) {
        fail(RequestResultState::Error);
    }
    // Comes last because success reads from the handler that belongs to this request.
    request->Dispose();
}

engine::Routine VornWebYieldLoader::LoadAsync(std::string url, std::function<void(engine::DownloadHandlerBuffer&)> success,
                                              Fail fail) {
    // No coroutine itself: it passes on the one from Run, and the request object is already
    // created during this call.
    return LoadAsyncFromLoader<engine::DownloadHandlerBuffer>(std::move(url), nullptr, std::move(success), std::move(fail), {});
}

engine::Routine VornWebYieldLoader::LoadAsyncTexture(std::string url,
                                                     std::function<void(engine::DownloadHandlerTexture&)> success, Fail fail) {
    return LoadAsyncFromLoader<engine::DownloadHandlerTexture>(std::move(url), nullptr, std::move(success), std::move(fail), {});
}

engine::Routine VornWebYieldLoader::LoadAsyncAudioClip(std::string url, engine::AudioType type,
                                                       std::function<void(engine::DownloadHandlerAudioClip&)> success,
                                                       Fail fail) {
    // The handler copies what it needs from url first; the next statement moves the string away.
    auto handler = std::make_shared<engine::DownloadHandlerAudioClip>(url, type);
    return LoadAsyncFromLoader<engine::DownloadHandlerAudioClip>(std::move(url), std::move(handler), std::move(success),
                                                                 std::move(fail), {});
}

engine::Routine VornWebYieldLoader::CreateAsyncLoader(std::string url,
                                                      std::function<void(engine::DownloadHandlerBuffer&)> success, Fail fail) {
    // The explicit template argument picks the template in the header, not this overload again.
    return CreateAsyncLoader<engine::DownloadHandlerBuffer>(std::move(url), nullptr, std::move(success), std::move(fail));
}
