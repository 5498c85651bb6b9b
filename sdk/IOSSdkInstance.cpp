/*
 * Connects the receiver's messages to the callbacks stored in this object. The lambdas set in the
 * constructor read the members when a message arrives, so the callbacks may be set or replaced
 * after construction, and an unset one is skipped. The destructor takes the lambdas away again.
 */
#include "sdk/IOSSdkInstance.h"

#include "engine/core/GameObject.h"
#include "sdk/IOSSdkCallBack.h"

namespace Pelmo {

IOSSdkInstance::IOSSdkInstance(bool isEnable) {
    // A disabled channel makes no receiver and leaves callBack empty, which the destructor then
    // skips.
    if (!isEnable) return;
    engine::GameObject* go = engine::GameObject::Create("PELMO_SDK_IOS_CALLBACK");
    engine::GameObject::DontDestroyOnLoad(go);
    auto* cb = go->AddComponent<IOSSdkCallBack>();
    cb->videoSuccessCallBack = [this] {
        // The receiver signals completed videos only, so the value passed on is always true.
        if (videoCallBack) videoCallBack(true);
    };
    cb->loginCallBack = [this](bool ok) {
        // Both choices are members of one type, so the reference binds to the member itself and no
        // function is copied.
        auto& fn = ok ? onLoginSuccess : onLoginFail;
        if (fn) fn();
    };
    cb->initSdkCallBack = [this](bool ok) {
        auto& fn = ok ? onInitSdkSuccess : onInitSdkFail;
        if (fn) fn();
    };
    callBack = cb;
}

IOSSdkInstance::~IOSSdkInstance() {
    // The receiver may outlive the channel.
    if (IOSSdkCallBack* cb = callBack.get()) {
        // These lambdas hold a raw this. Once they are empty, the receiver's own tests drop any
        // later message.
        cb->videoSuccessCallBack = nullptr;
        cb->loginCallBack = nullptr;
        cb->initSdkCallBack = nullptr;
    }
}

void IOSSdkInstance::Initialize(std::function<void(bool)> video) { videoCallBack = std::move(video); }

void IOSSdkInstance::ShuShuDotEvent(const std::string&, const std::string& field, const std::string& value,
                                    EventLevel) {
    (void)reportDataCreator.CreateDataReportJson(field, value);
}

void IOSSdkInstance::ShuShuDotEvent(const std::string&, const std::string& field, float value, EventLevel) {
    (void)reportDataCreator.CreateDataReportJson(field, value);
}

void IOSSdkInstance::ShuShuDotEvent(const std::string&, const std::string& field, int value, EventLevel) {
    (void)reportDataCreator.CreateDataReportJson(field, value);
}

void IOSSdkInstance::ShuShuDotEvent(const std::string&, const DotValues& pairs, EventLevel) {
    (void)reportDataCreator.CreateDataReportJson(pairs);
}

} // namespace Pelmo
