/*
 * Passes each native message, chosen by its method name, to one of three stored callbacks.
 * Initialize supplies them; a message that comes earlier is still accepted but reaches no one.
 */
#include "sdk/GoogleSdkCallBack.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "sdk/PelmoSdk.h"

namespace Pelmo {

void GoogleSdkCallBack::Initialize(TextCallBack video, TextCallBack remoteConfig, IntersCallBack inters) {
    _videoCallBack = std::move(video);
    _onRequestRemoteConfigCallBack = std::move(remoteConfig);
    _intersCallBack = std::move(inters);
}

// True means that the method name was recognised, not that a callback ran: an interstitial text of
// "1" is dropped below and still gives true.
bool GoogleSdkCallBack::OnHostMessage(const std::string& method, const std::string& text) {
    if (method == engine::Host::kVideoMessage) PELMO_VideoCallBack(text);
    else if (method == engine::Host::kIntersMessage) PELMO_IntersCallBack(text);
    else if (method == engine::Host::kRemoteConfigMessage) QoAAndroidReqRemoteConfigCallback(text);
    else return false;
    return true;
}

void GoogleSdkCallBack::PELMO_VideoCallBack(const std::string& text) {
    if (_videoCallBack) _videoCallBack(text);
}

void GoogleSdkCallBack::PELMO_IntersCallBack(const std::string& text) {
    // The close event carries no data, so the callback gets an empty text.
    if (text == "0" && _intersCallBack) _intersCallBack(CallBackCode::IntersOnClose, "");
}

void GoogleSdkCallBack::QoAAndroidReqRemoteConfigCallback(const std::string& text) {
    engine::Log::Info("QoAAndroidReqRemoteConfigCallback：" + text);
    if (_onRequestRemoteConfigCallBack) _onRequestRemoteConfigCallBack(text);
}

} // namespace Pelmo
