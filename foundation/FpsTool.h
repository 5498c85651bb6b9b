#pragma once
#include "foundation/FpsLevel.h"
#include "foundation/MonoSingleton.h"
#include "foundation/QualityLevel.h"

// Classifies the device once at start and applies the matching render
// quality level with a 60 frames-per-second target. First of the boot
// scene's managers; it must not reach any other manager.
class FpsTool : public MonoSingleton<FpsTool> {
public:
    bool WantsFrameSteps() const override { return false; }

    QualityLevel nowlevel = QualityLevel::Low; // the level last applied
    int rate = 0;                              // screen refresh rate in Hz, 0 until read

    // Keeps the object across scene loads and applies the level of the
    // device class.
    static void Init();

    // From memory (MB), processor clock (MHz) and the refresh rate (Hz),
    // which is kept in rate:
    //   Best  memory >= 6000, processor >= 2500, refresh >= 115
    //   High  memory >= 5000, processor >= 2200, refresh >= 85
    //   Mid   memory >= 5000, processor >= 2200 (slower screen), or
    //         memory >= 3500, processor >= 2000
    //   Low   otherwise
    FpsLevel GetFpsLevel();

    // Applies the level's row of render switches and the frame-rate target
    // and stores nowlevel. A value outside Low..Best only stores nowlevel.
    void SetQualitySettings(QualityLevel level);
};
