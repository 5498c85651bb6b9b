#pragma once
#include <string>

#include "foundation/MonoSingleton.h"
#include "foundation/analytics/DotName.h"
#include "foundation/analytics/DotType.h"
#include "foundation/analytics/DotValue.h"

// The game's entry points for analytics and interstitials. Every event goes
// out at Level_10; which schema the senders follow is dotType.
class VeskAdsManager : public MonoSingleton<VeskAdsManager> {
public:
    void Awake() override;
    bool WantsFrameSteps() const override { return false; }

    // 0 (shushu) the "_v2" events, 1 (kelsid) the older ones; kelsid from
    // construction and never changed by game code.
    static DotType dotType;
    static DotType DotT() { return dotType; }

    static void DotEvent(const DotName& eventName, const DotName& field, const DotName& value);
    static void DotEvent(const DotName& eventName, const DotName& field, int value);
    static void DotEvent(const DotName& eventName, const DotName& field, float value);
    // key,value,key,value...; an odd last element is dropped. Keys must be
    // distinct: a repeated key is logged as an error and its later value
    // replaces the earlier one.
    static void DoEventMultiple(const DotName& eventName, const Pelmo::DotValues& pairs);
    static void SetUserProperty(const Pelmo::DotValues& pairs);
    // Shows an interstitial for that scene only when one is ready.
    static void ShowInters(const std::string& sceneName);

    bool showDebug = false;
};
