/*
 * Passes named calls to the host activity while IsEnable is set. CallReturn picks CallBool or
 * CallString by its result type.
 */
#include "sdk/AndroidSdk.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace Pelmo {

AndroidSdk::AndroidSdk(bool isEnable) : IsEnable(isEnable) {
    // The host activity is the in-process stand-in; there is nothing to look up.
    if (IsEnable) engine::Log::Info("@@##BrovAndroidSdkInstance创建成功");
}

void AndroidSdk::Call(const std::string& method, const std::vector<std::string>& args) {
    if (IsEnable) engine::Host::Call(method, args);
}

bool AndroidSdk::CallBool(const std::string& method, const std::vector<std::string>& args) {
    // The && stops first when disabled, so the host is not reached.
    return IsEnable && engine::Host::Call(method, args).AsBool();
}

std::optional<std::string> AndroidSdk::CallString(const std::string& method, const std::vector<std::string>& args) {
    // Null here stays distinct from an empty text answer.
    if (!IsEnable) return std::nullopt;
    return engine::Host::Call(method, args).AsString();
}

} // namespace Pelmo
