#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Flies its object from where it stood at its start step towards
// EndPosition, raised above the straight line by Curve(u) * MaxHeight.
class CurveFlying : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    void Start() override;

    // Stops this component's routines and starts the flight afresh.
    void StartFly();

    // Height factor over [0, 1]; a plain arch unless the scene sets one.
    std::function<float(float)> Curve = [](float u) { return 4.0f * u * (1.0f - u); };
    float MaxHeight = 5.0f;
    float TotalTime = 3.0f;
    glm::vec3 EndPosition{0.0f};

private:
    engine::Routine Fly();

    glm::vec3 startPosition{0.0f};
    bool startRecorded = false;
};
