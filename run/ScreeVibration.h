#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

// The camera shake of hits and bombs: a sine swing of the local angles over
// a number of cycles, decaying unless fixShake, back to the start pose at
// the end.
class ScreeVibration : public engine::Component {
public:
    glm::vec3 angleShake{0.01f, 0.01f, 0.0f};
    float cycleTime = 0.1f;
    float fCycleCount = 1;
    int cycleCount = 1;
    bool fixShake = false;
    bool unscaleTime = false;
    bool bothDir = true;
    bool autoDisable = true;
    float currentTime = 0;
    int curCycle = 0;
    glm::vec3 curAngleShake{0.0f};
    glm::vec3 startPosition{0.0f}, startAngles{0.0f};

    glm::vec3 AngleShake() const { return angleShake; }
    void SetAngleShake(glm::vec3 value) { angleShake = value; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Restart();

private:
    void TakeCycleCount();
    void RestorePose();
    bool poseTaken_ = false;
};
