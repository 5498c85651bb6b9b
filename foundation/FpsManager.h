#pragma once
#include <any>

#include "engine/core/Component.h"

// The run's frame-rate watch, one per Game scene. It averages the meter's
// samples, switches a device that cannot keep up to the very-low effects
// mode about a minute into the run, and reports the run's mean to analytics.
class FpsManager : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The watch of the running Game scene, null when none.
    static FpsManager* Instance();

    float fpsByDeltatime = 1;
    float realtimeFPS = 0;
    int Count = 0;     // samples
    float num = 0;     // their sum
    float jun = 10000; // running mean to one decimal; 10000 until the first sample
    bool isDot = false;  // the run's report was sent
    bool setlow = true;  // the very-low mode was not set in this scene yet

    // The run's report, sent by the character at the end of a run: the mean's
    // bucket as a user property and the mean with the song's name as an event,
    // in the analytics schema in use. A run still slow at that point gets the
    // very-low mode too.
    void DotFps();

    // Marks the player as a slow-device player for the rest of the process and
    // switches the run's effects to their light versions.
    void SetVeryLowQuality();

    void OnFpsCalculate(const std::any& sample);
};
