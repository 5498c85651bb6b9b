/*
 * Turns the stages of a loading scene into analytics events, choosing names and values by
 * VeskAdsManager::dotType at each call. A type other than the two tested sends nothing. The object
 * holds only the event name, so the caller keeps the start time and passes it to End.
 */
#include "songs/LoadingReport.h"

#include <cmath>

#include "engine/core/Time.h"
#include "sdk/VeskAdsManager.h"

void LoadingReport::Begin(const std::string& show) const {
    if (VeskAdsManager::dotType == DotType::kelsid) {
        // Only this schema also reports the view under the fixed event "ue".
        VeskAdsManager::DotEvent("ue", "view_show", show);
        VeskAdsManager::DotEvent(event_, "view_state", "首帧");
    } else if (VeskAdsManager::dotType == DotType::shushu) {
        VeskAdsManager::DotEvent(event_ + "_v2", "view_state", "fast");
    }
}

void LoadingReport::State(const std::string& olderValue, const std::string& v2Value) const {
    if (VeskAdsManager::dotType == DotType::kelsid)
        VeskAdsManager::DotEvent(event_, "view_state", olderValue);
    else if (VeskAdsManager::dotType == DotType::shushu)
        VeskAdsManager::DotEvent(event_ + "_v2", "view_state", v2Value);
}

void LoadingReport::End(float startTime) const {
    float t = LoadingTime(engine::Time::time() - startTime);
    if (VeskAdsManager::dotType == DotType::kelsid) {
        VeskAdsManager::DotEvent(event_, "view_state", "尾帧");
        VeskAdsManager::DotEvent(event_, "loading_time", t);
    } else if (VeskAdsManager::dotType == DotType::shushu) {
        VeskAdsManager::DotEvent(event_ + "_v2", "view_state", "end");
        VeskAdsManager::DotEvent(event_ + "_v2", "loading_time", t);
    }
}

// Floor works on tenths: 2.38 becomes 23.8, then 23, then 2.3, so a load under 0.1 s reports 0.
float LoadingReport::LoadingTime(float seconds) { return std::floor(10.0f * seconds) / 10.0f; }
