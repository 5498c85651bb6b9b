/*
 * Feeds made-up device facts to the tuning tool and reads back the level it picks and the render
 * settings it applies. Memory, processor speed and refresh rate go in through SystemInfo,
 * classification turns them into a level, and applying a level writes a row of values into the
 * shared QualitySettings. Both loops reuse one tool object, so they also show that a later call
 * replaces what an earlier one left.
 */
#include <gtest/gtest.h>

#include "engine/device/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "foundation/FpsTool.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ShadowQuality;
using engine::SystemInfo;

class FpsToolTest : public testsupport::EngineTest {};

TEST_F(FpsToolTest, DeviceFactsChooseTheLevel) {
    struct Case {
        int memoryMB, processorMHz, refreshHz;
        FpsLevel expected;
    };
    // The rows sit on and just beside the limits, which are inclusive. Best takes 6000 MB, 2500
    // MHz and 115 Hz together, High takes 5000, 2200 and 85, and Mid takes 3500 and 2000. One
    // missed limit is enough to lose a level: with 114 Hz instead of 115 the same device drops to
    // High.
    const Case cases[] = {
        {8000, 2400, 120, FpsLevel::High}, // fast screen, processor short of Best
        {8000, 2500, 120, FpsLevel::Best},
        {6000, 2500, 115, FpsLevel::Best},
        {6000, 2500, 114, FpsLevel::High},
        {5999, 2500, 120, FpsLevel::High},
        {5000, 2200, 85, FpsLevel::High},
        {5000, 2200, 84, FpsLevel::Mid},
        {5000, 2200, 60, FpsLevel::Mid},
        {5000, 2199, 120, FpsLevel::Mid}, // falls through to the lower rule
        {3500, 2000, 60, FpsLevel::Mid},
        {3499, 3000, 144, FpsLevel::Low},
        {16000, 1999, 144, FpsLevel::Low},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.memoryMB << " MB, " << c.processorMHz << " MHz, " << c.refreshHz << " Hz");
        SystemInfo::SetSystemMemorySize(c.memoryMB);
        SystemInfo::SetProcessorFrequency(c.processorMHz);
        SystemInfo::SetScreen(1080, 1920, c.refreshHz);
        FpsTool* tool = FpsTool::Instance();
        EXPECT_EQ(tool->GetFpsLevel(), c.expected);
        // Classifying also stores the refresh rate in the tool, so it must follow each new screen.
        EXPECT_EQ(tool->rate, c.refreshHz);
    }
}

TEST_F(FpsToolTest, InitAppliesTheLevelOfTheDevice) {
    SystemInfo::SetSystemMemorySize(5000);
    SystemInfo::SetProcessorFrequency(2200);
    // 90 Hz meets the 85 of High but not the 115 of Best. The frame rate target below is 60 all
    // the same.
    SystemInfo::SetScreen(1080, 1920, 90);
    FpsTool::Init();
    FpsTool* tool = FpsTool::Instance();
    EXPECT_EQ(tool->nowlevel, QualityLevel::High);
    const engine::QualityValues& q = engine::QualitySettings::values();
    EXPECT_EQ(q.pixelLightCount, 3);
    EXPECT_EQ(q.targetFrameRate, 60);
}

TEST_F(FpsToolTest, EachLevelAppliesItsRowOfRenderSwitches) {
    struct Row {
        QualityLevel level;
        int lights, mipmapsDropped, antiAliasing;
        bool softParticles, reflectionProbes, billboards;
        ShadowQuality shadows;
        int vSync;
    };
    const Row rows[] = {
        {QualityLevel::Low, 1, 3, 0, false, false, false, ShadowQuality::Disable, 0},
        {QualityLevel::Mid, 2, 2, 2, false, true, true, ShadowQuality::HardOnly, 1},
        {QualityLevel::High, 3, 1, 4, true, true, true, ShadowQuality::HardOnly, 1},
        {QualityLevel::Best, 4, 0, 8, true, true, true, ShadowQuality::All, 2},
    };
    SystemInfo::SetScreen(1080, 1920, 90);
    FpsTool* tool = FpsTool::Instance();
    for (const Row& r : rows) {
        SCOPED_TRACE(EnumName(r.level));
        // Without the reset, a switch left on by the row before could pass for one set by this
        // level.
        engine::QualitySettings::Reset();
        tool->SetQualitySettings(r.level);
        const engine::QualityValues& q = engine::QualitySettings::values();
        EXPECT_EQ(q.pixelLightCount, r.lights);
        EXPECT_EQ(q.textureMipmapLimit, r.mipmapsDropped);
        EXPECT_EQ(q.antiAliasing, r.antiAliasing);
        EXPECT_EQ(q.softParticles, r.softParticles);
        EXPECT_EQ(q.realtimeReflectionProbes, r.reflectionProbes);
        EXPECT_EQ(q.billboardsFaceCameraPosition, r.billboards);
        EXPECT_EQ(q.shadows, r.shadows);
        EXPECT_EQ(q.vSyncCount, r.vSync);
        EXPECT_EQ(q.targetFrameRate, 60);
        EXPECT_EQ(tool->nowlevel, r.level);
    }
    // The refresh rate was read by the first call, before any classification.
    EXPECT_EQ(tool->rate, 90);

    // A level outside the table is only remembered.
    tool->SetQualitySettings(QualityLevel::Mid);
    // The Mid call just before gives a known light count of 2. Level 7 has no row, so that count
    // stays while nowlevel becomes 7.
    tool->SetQualitySettings(static_cast<QualityLevel>(7));
    EXPECT_EQ(static_cast<int>(tool->nowlevel), 7);
    EXPECT_EQ(engine::QualitySettings::values().pixelLightCount, 2);
}

} // namespace
