/*
 * Rates the device by memory, processor clock and screen refresh, then writes the matching row of
 * render settings into the engine's shared values. Init runs the whole chain; SetQualitySettings
 * can also be called alone to change the level later. The refresh rate is kept in rate, and
 * nowlevel records the last level requested.
 */
#include "foundation/FpsTool.h"

#include <iterator>

#include "engine/device/SystemInfo.h"
#include "engine/render/QualitySettings.h"

namespace {
constexpr int kTargetFrameRate = 60;

struct QualityRow {
    int pixelLights;
    int mipmapsDropped;
    int antiAliasing;
    bool softParticles;
    bool reflectionProbes;
    bool billboardsFaceCamera;
    engine::ShadowQuality shadows;
    int vSyncCount;
};

// Indexed by QualityLevel.
constexpr QualityRow kRows[] = {
    {1, 3, 0, false, false, false, engine::ShadowQuality::Disable, 0},
    {2, 2, 2, false, true, true, engine::ShadowQuality::HardOnly, 1},
    {3, 1, 4, true, true, true, engine::ShadowQuality::HardOnly, 1},
    {4, 0, 8, true, true, true, engine::ShadowQuality::All, 2},
};
} // namespace

void FpsTool::Init() {
    FpsTool* tool = Instance();
    if (!tool) return;
    engine::GameObject::DontDestroyOnLoad(tool->gameObject());
    // The cast needs both enums to number their levels alike. GetFpsLevel also fills rate, so the
    // call below need not read it again.
    tool->SetQualitySettings(static_cast<QualityLevel>(tool->GetFpsLevel()));
}

FpsLevel FpsTool::GetFpsLevel() {
    const int memory = engine::SystemInfo::systemMemorySize();
    const int processor = engine::SystemInfo::processorFrequency();
    rate = engine::SystemInfo::screenRefreshRate();
    // The strictest test comes first, and a device failing one limit falls through: 8000 MB, 2600
    // MHz and 60 Hz misses Best here and ends as Mid on the next line.
    if (memory >= 6000 && processor >= 2500 && rate >= 115) return FpsLevel::Best;
    if (memory >= 5000 && processor >= 2200) return rate >= 85 ? FpsLevel::High : FpsLevel::Mid;
    if (memory >= 3500 && processor >= 2000) return FpsLevel::Mid;
    return FpsLevel::Low;
}

void FpsTool::SetQualitySettings(QualityLevel level) {
    // Covers a call made before any classification, when rate is still 0.
    if (rate == 0) rate = engine::SystemInfo::screenRefreshRate();
    const int index = static_cast<int>(level);
    if (index >= 0 && index < static_cast<int>(std::size(kRows))) {
        const QualityRow& row = kRows[index];
        engine::QualityValues& q = engine::QualitySettings::values();
        q.pixelLightCount = row.pixelLights;
        q.textureMipmapLimit = row.mipmapsDropped;
        q.antiAliasing = row.antiAliasing;
        q.softParticles = row.softParticles;
        q.realtimeReflectionProbes = row.reflectionProbes;
        q.billboardsFaceCameraPosition = row.billboardsFaceCamera;
        q.shadows = row.shadows;
        q.vSyncCount = row.vSyncCount;
        // The target is the same for every level; only the row's values differ.
        q.targetFrameRate = kTargetFrameRate;
    }
    nowlevel = level;
}
