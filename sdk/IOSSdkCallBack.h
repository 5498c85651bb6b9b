#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/host/IHostMessageReceiver.h"

namespace Pelmo {

// The iPhone channel's message receiver, on the persistent object
// "PELMO_SDK_IOS_CALLBACK". Not built on this channel.
class IOSSdkCallBack : public engine::Component, public engine::IHostMessageReceiver {
public:
    bool WantsFrameSteps() const override { return false; }
    bool OnHostMessage(const std::string& method, const std::string& text) override;

    void VideoPlaybackComplete(const std::string& text);
    void IntersPlaybackComplete(const std::string& text);
    void OnLoginIn(const std::string& text);
    void SDKInitSuccess(const std::string& text);
    // Pauses the game (sound off, time stopped) once; a second stop keeps
    // the time scale saved by the first.
    void StopGame(const std::string& text);
    // Only after StopGame: sound and the saved time scale come back.
    void ResumeGame(const std::string& text);

    std::function<void()> videoSuccessCallBack;
    std::function<void()> interSuccessCallBack;
    std::function<void(bool)> loginCallBack;
    std::function<void(bool)> initSdkCallBack;
    bool isPauseByIOS = false;
    float cacheTimeScale = 1;
};

} // namespace Pelmo
