/*
 * Routes host messages by method name to optional callbacks for video, interstitial, login and SDK
 * start, and carries out pausing itself. StopGame and ResumeGame are a pair guarded by
 * isPauseByIOS, so repeated or unmatched messages change nothing. Both announce the change through
 * OnIOSPauseGameEvent once sound and time are set.
 */
#include "sdk/IOSSdkCallBack.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/PelmoSdk.h"

namespace Pelmo {

bool IOSSdkCallBack::OnHostMessage(const std::string& method, const std::string& text) {
    if (method == "VideoPlaybackComplete") VideoPlaybackComplete(text);
    else if (method == "IntersPlaybackComplete") IntersPlaybackComplete(text);
    else if (method == "OnLoginIn") OnLoginIn(text);
    else if (method == "SDKInitSuccess") SDKInitSuccess(text);
    else if (method == "StopGame") StopGame(text);
    else if (method == "ResumeGame") ResumeGame(text);
    else return false;
    return true;
}

// The text is ignored: the arrival of the message is itself the success.
void IOSSdkCallBack::VideoPlaybackComplete(const std::string&) {
    if (videoSuccessCallBack) videoSuccessCallBack();
}

void IOSSdkCallBack::IntersPlaybackComplete(const std::string&) {
    if (interSuccessCallBack) interSuccessCallBack();
}

void IOSSdkCallBack::OnLoginIn(const std::string& text) {
    if (loginCallBack) loginCallBack(text == "1");
}

void IOSSdkCallBack::SDKInitSuccess(const std::string& text) {
    if (initSdkCallBack) initSdkCallBack(text == "1");
}

void IOSSdkCallBack::StopGame(const std::string&) {
    // Without this test a second stop would save a time scale of 0, and resuming would leave the
    // game frozen.
    if (isPauseByIOS) return;
    engine::Log::Info("##Pelmo StopGame");
    engine::Log::Info("##Pelmo IOS端暂停游戏");
    isPauseByIOS = true;
    engine::AudioListener::SetVolume(0);
    // Must be read before time is stopped: a game running at 0.5 saves 0.5 and gets it back in
    // ResumeGame.
    cacheTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    PelmoSdk::OnIOSPauseGameEvent.Invoke(true);
}

void IOSSdkCallBack::ResumeGame(const std::string&) {
    if (!isPauseByIOS) return;
    engine::Log::Info("##Pelmo ResumeGame");
    engine::Log::Info("##Pelmo IOS端恢复游戏");
    isPauseByIOS = false;
    engine::AudioListener::SetVolume(1);
    engine::Time::SetTimeScale(cacheTimeScale);
    PelmoSdk::OnIOSPauseGameEvent.Invoke(false);
}

} // namespace Pelmo
