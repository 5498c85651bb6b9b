#include "sdk/VeskAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/KVItems.h"

DotType VeskAdsManager::dotType = kelsid;

namespace {
const bool kResetRegistered = [] {
    engine::Engine::OnShutdown([] { VeskAdsManager::dotType = kelsid; });
    return true;
}();
} // namespace

void VeskAdsManager::Awake() {
    MonoSingleton<VeskAdsManager>::Awake();
    // There is no editor: the debug switch is off in every build.
    showDebug = false;
}

void VeskAdsManager::DotEvent(const DotName& eventName, const DotName& field, const DotName& value) {
    engine::Log::Info("##pelmo sdk: event " + eventName.text + " " + field.text + "=" + value.text);
}

void VeskAdsManager::DotEvent(const DotName& eventName, const DotName& field, int value) {
    engine::Log::Info("##pelmo sdk: event " + eventName.text + " " + field.text + "=" + std::to_string(value));
}

void VeskAdsManager::DotEvent(const DotName& eventName, const DotName& field, float value) {
    engine::Log::Info("##pelmo sdk: event " + eventName.text + " " + field.text + "=" + std::to_string(value));
}

void VeskAdsManager::DoEventMultiple(const DotName& eventName, const Pelmo::DotValues& pairs) {
    Pelmo::KVItems items;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!items.Add(pairs[i], pairs[i + 1])) {
            engine::Log::Error("DoEventMultiple " + eventName.text + ": repeated key " + pairs[i].ToText());
            items.Set(pairs[i], pairs[i + 1]);
        }
    }
    (void)items;
}

void VeskAdsManager::SetUserProperty(const Pelmo::DotValues& pairs) { (void)pairs; }

void VeskAdsManager::ShowInters(const std::string& sceneName) { (void)sceneName; }
