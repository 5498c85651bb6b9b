/*
 * Passes analytics events, user properties and interstitial requests on to PelmoSdk, with Level_10
 * on the events. Two namespace-scope constants do their work during static initialisation: one
 * restores dotType at engine shutdown, the other gives this class's static functions to
 * AnalyticsSink, so the foundation's events need no instance.
 */
#include "sdk/VeskAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/analytics/AnalyticsSink.h"
#include "sdk/KVItems.h"
#include "sdk/PelmoSdk.h"

DotType VeskAdsManager::dotType = kelsid;

namespace {
// The initialiser runs for its side effect. dotType is static and outlives an engine run, so
// shutdown puts it back for a following run in the same process.
const bool kResetRegistered = [] {
    engine::Engine::OnShutdown([] { VeskAdsManager::dotType = kelsid; });
    return true;
}();
// The foundation's analytics come through here.
const bool kSinkFilled = [] {
    AnalyticsSink::Fill({VeskAdsManager::DotT, VeskAdsManager::DoEventMultiple, VeskAdsManager::SetUserProperty});
    return true;
}();
} // namespace

void VeskAdsManager::Awake() {
    MonoSingleton<VeskAdsManager>::Awake();
    // There is no editor: the debug switch is off in every build.
    showDebug = false;
}

void VeskAdsManager::DotEvent(const DotName& eventName, const DotName& field, const DotName& value) {
    PelmoSdk::DotEvent(eventName.text, field.text, value.text, Pelmo::EventLevel::Level_10);
}

void VeskAdsManager::DotEvent(const DotName& eventName, const DotName& field, int value) {
    PelmoSdk::DotEvent(eventName.text, field.text, value, Pelmo::EventLevel::Level_10);
}

void VeskAdsManager::DotEvent(const DotName& eventName, const DotName& field, float value) {
    PelmoSdk::DotEvent(eventName.text, field.text, value, Pelmo::EventLevel::Level_10);
}

void VeskAdsManager::DoEventMultiple(const DotName& eventName, const Pelmo::DotValues& pairs) {
    Pelmo::KVItems items;
    // With five elements the pairs are (0,1) and (2,3), and element 4 is left out. An empty list
    // still sends the event, without items.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!items.Add(pairs[i], pairs[i + 1])) {
            // A programming error, but the event still goes out.
            engine::Log::Error("DoEventMultiple " + eventName.text + ": repeated key " + pairs[i].ToText());
            items.Set(pairs[i], pairs[i + 1]);
        }
    }
    PelmoSdk::DoEventMultiple(eventName.text, items, Pelmo::EventLevel::Level_10);
}

void VeskAdsManager::SetUserProperty(const Pelmo::DotValues& pairs) { PelmoSdk::SetUserProperty(pairs); }

void VeskAdsManager::ShowInters(const std::string& sceneName) {
    if (PelmoSdk::HasInters()) PelmoSdk::ShowInters(sceneName, nullptr);
}
