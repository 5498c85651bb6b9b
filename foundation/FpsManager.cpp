#include "foundation/FpsManager.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EnumUserData.h"
#include "foundation/EventCenter.h"
#include "foundation/FpsTool.h"
#include "foundation/MusicData.h"
#include "foundation/MyDotDataStr.h"
#include "foundation/ShowFPS.h"
#include "foundation/analytics/AnalyticsSink.h"

namespace {
constexpr float kSlowMean = 20;
// The comparison is strict, so the 61st sample is the first that can trigger the switch.
constexpr int kSamplesBeforeDowngrade = 60;

struct State {
    engine::Ref<FpsManager> instance;
    State() {
        engine::Engine::OnShutdown([this] { instance.Reset(); });
    }
};
State& state() {
    static State s;
    return s;
}

// The rounded mean is what gets compared: 19.96 becomes 20.0, which is not below the limit and
// falls in bucket 2.
float RoundToTenth(float value) { return std::round(value * 10.0f) / 10.0f; }

// 0 below 10 frames per second ... 6 at 60 and above.
int BucketOf(float mean) {
    if (mean >= 60) return 6;
    if (mean >= 50) return 5;
    if (mean >= 40) return 4;
    if (mean >= 30) return 3;
    if (mean >= 20) return 2;
    if (mean >= 10) return 1;
    return 0;
}

// Indexed by BucketOf's result, so the order must match its 0 to 6.
const char* const kBucketTexts[] = {MyDotDataStr::FpsLessThan10, MyDotDataStr::Fps10To20, MyDotDataStr::Fps20To30,
                                    MyDotDataStr::Fps30To40,     MyDotDataStr::Fps40To50, MyDotDataStr::Fps50To60,
                                    MyDotDataStr::FpsMoreThan60};

std::string SongName() { return MusicData::CurrentSongName(); }
} // namespace

FpsManager* FpsManager::Instance() { return state().instance.get(); }

void FpsManager::Awake() { EventCenter::AddListener(EventEnum::FpsCalculate, this, &FpsManager::OnFpsCalculate); }

void FpsManager::Start() {
    isDot = false;
    state().instance = this;
    // The watch has nothing to average without the meter.
    ShowFPS::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    // The flag outlives the scene, so a player already found slow starts in the low mode without
    // waiting for new samples.
    if (config && config->LowFpsUser()) {
        SetVeryLowQuality();
        setlow = false;
    }
}

void FpsManager::OnDestroy() {
    EventCenter::RemoveListener(EventEnum::FpsCalculate, this, &FpsManager::OnFpsCalculate);
    if (state().instance.Id() == Id()) state().instance.Reset(); // Refs read null in teardown
}

void FpsManager::OnFpsCalculate(const std::any& sample) {
    // The cast matches exactly float; a sample of another type, such as double, is ignored.
    const float* value = std::any_cast<float>(&sample);
    if (!value) return;
    realtimeFPS = *value;
    if (jun > 5000) jun = 0;
    Count += 1;
    num += *value;
    jun = RoundToTenth(num / Count);
    if (setlow && jun < kSlowMean && Count > kSamplesBeforeDowngrade) {
        setlow = false;
        SetVeryLowQuality();
    }
}

void FpsManager::SetVeryLowQuality() {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return;
    config->SetLowFpsUser(true);
    // The Game scene's registry has no low mode to switch yet; its SetLow
    // belongs here, between the flag and the blocks, once the run has one.
    // Called over a copy, each guarded: one faulty block must not keep the
    // rest at full effects.
    config->blockEffLow.CallAll();
}

void FpsManager::DotFps() {
    isDot = true;
    if (setlow && jun < kSlowMean) {
        setlow = false;
        SetVeryLowQuality();
    }
    const int bucket = BucketOf(jun);
    if (AnalyticsSink::DotT() == kelsid) {
        AnalyticsSink::SetUserProperty({EnumDotItem::fps_scope, kBucketTexts[bucket]});
        AnalyticsSink::DoEventMultiple(EnumDotEvent::level,
                                        {EnumDotItem::level_name, SongName(), EnumDotItem::level_fps, jun});
    } else if (AnalyticsSink::DotT() == shushu) {
        // This schema files its run events under the "_v2" names.
        AnalyticsSink::DoEventMultiple(EnumDotEvent::game_play_v2,
                                        {EnumDotItem::music_name, SongName(), EnumDotItem::music_fps, jun});
        FpsTool* tool = FpsTool::Instance();
        const QualityLevel level = tool ? tool->nowlevel : QualityLevel::Low;
        AnalyticsSink::SetUserProperty({EnumDotItem::fps_scope, static_cast<EnumUserData>(bucket),
                                         EnumDotItem::game_performance, level});
    }
}
