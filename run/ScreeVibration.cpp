/*
 * Swings the object's local angles along a sine around a pose taken in OnEnable. Update advances
 * the clock, counts finished cycles and, after the last, restores the pose and may disable the
 * component; OnDisable restores it too.
 */
#include "run/ScreeVibration.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScreeVibration::TakeCycleCount() {
    // Zero or less keeps the earlier count; 0.4 rounds to 0 cycles, and Update then returns at
    // once.
    if (fCycleCount > 0) cycleCount = static_cast<int>(std::nearbyint(fCycleCount)); // halves to even
}

void ScreeVibration::RestorePose() {
    if (!poseTaken_) return;
    transform()->SetLocalPosition(startPosition);
    transform()->SetLocalEulerAngles(startAngles);
}

void ScreeVibration::OnEnable() {
    currentTime = 0;
    curCycle = 0;
    curAngleShake = angleShake;
    startPosition = transform()->localPosition();
    startAngles = transform()->localEulerAngles();
    poseTaken_ = true;
    TakeCycleCount();
}

void ScreeVibration::OnDisable() { RestorePose(); }

void ScreeVibration::Restart() {
    if (!enabled()) {
        SetEnabled(true);
        return;
    }
    currentTime = 0;
    curCycle = 0;
    curAngleShake = angleShake;
    // The pose is put back, not taken again: angles caught in mid-swing would become the new rest
    // pose.
    RestorePose();
    TakeCycleCount();
}

void ScreeVibration::Update() {
    if (curCycle >= cycleCount) return;
    // A cycle of no length cannot swing: the shake ends at once.
    if (cycleTime <= 0) {
        curCycle = cycleCount;
        RestorePose();
        if (autoDisable) SetEnabled(false);
        return;
    }
    currentTime += unscaleTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // One long frame may finish several cycles: with cycleTime 0.1, a step of 0.25 counts two and
    // leaves 0.05.
    while (currentTime >= cycleTime) {
        currentTime -= cycleTime;
        curCycle += 1;
        if (curCycle >= cycleCount) {
            RestorePose();
            if (autoDisable) SetEnabled(false);
            return;
        }
        // The fade goes in steps per cycle: with three cycles the amplitude is full, then 2/3,
        // then 1/3.
        if (!fixShake && angleShake != glm::vec3(0.0f))
            curAngleShake = angleShake * static_cast<float>(cycleCount - curCycle) / static_cast<float>(cycleCount);
    }
    const float w = bothDir ? 2.0f * 3.14159265358979f : 3.14159265358979f;
    const float s = std::sin(currentTime * w / cycleTime);
    if (angleShake != glm::vec3(0.0f)) transform()->SetLocalEulerAngles(startAngles + curAngleShake * s);
}
