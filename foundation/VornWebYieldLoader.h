#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/VornWebLoader.h"

// The web loads of VornWebLoader as timed routines: start one on a component
// (StartRoutine); it waits across frames until the load is done. The
// callbacks run inside the routine, so they stop with its owner; only
// CreateAsyncLoader's callbacks are events of its handle and run regardless.
class VornWebYieldLoader {
public:
    using Fail = VornWebLoader::Fail;
    using Completed = VornWebLoader::Completed;

    static engine::Routine LoadAsync(std::string url, std::function<void(engine::DownloadHandlerBuffer&)> success, Fail fail);
    static engine::Routine LoadAsyncTexture(std::string url, std::function<void(engine::DownloadHandlerTexture&)> success,
                                            Fail fail);
    static engine::Routine LoadAsyncAudioClip(std::string url, engine::AudioType type,
                                              std::function<void(engine::DownloadHandlerAudioClip&)> success, Fail fail);

    template <typename T>
    static engine::Routine LoadAsyncFromLoader(std::string url, std::shared_ptr<T> handler, std::function<void(T&)> success,
                                               Fail fail, Completed completed) {
        if (!handler) {
            if constexpr (std::is_default_constructible_v<T>) handler = std::make_shared<T>();
            else throw std::invalid_argument("this kind of download handler must be given");
        }
        std::function<void(engine::DownloadHandler&)> typed;
        if (success) typed = [success](engine::DownloadHandler& h) { success(static_cast<T&>(h)); };
        return Run(VornWebLoader::MakeRequest(url, handler), std::move(completed), std::move(typed), std::move(fail));
    }

    // The pollable form waits for its own load; the callbacks are its events.
    template <typename T>
    static engine::Routine CreateAsyncLoader(std::string url, std::shared_ptr<T> handler, std::function<void(T&)> success,
                                             Fail fail) {
        auto loader = VornWebLoader::CreateAsyncLoader<T>(url, std::move(handler), std::move(success), std::move(fail));
        auto done = [loader] { return !loader.IsValid() || loader.IsDone(); };
        co_await engine::Wait::Until(done);
    }
    static engine::Routine CreateAsyncLoader(std::string url, std::function<void(engine::DownloadHandlerBuffer&)> success,
                                             Fail fail);

private:
    static engine::Routine Run(std::shared_ptr<engine::WebRequest> request, Completed completed,
                               std::function<void(engine::DownloadHandler&)> success, Fail fail);
};
