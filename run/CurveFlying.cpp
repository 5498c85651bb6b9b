#include "run/CurveFlying.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CurveFlying::Start() {
    startPosition = transform()->position();
    startRecorded = true;
}

void CurveFlying::StartFly() {
    StopAllRoutines();
    StartRoutine(Fly());
}

engine::Routine CurveFlying::Fly() {
    // A flight started before the start step begins where the object stands.
    if (!startRecorded) {
        startPosition = transform()->position();
        startRecorded = true;
    }
    const glm::vec3 offset = EndPosition - startPosition;
    const float distance = glm::length(offset);
    // With no distance to cover there is no direction: the arc goes straight up.
    const glm::vec3 dir = distance > 0.0f ? offset / distance : glm::vec3(0.0f);
    float time = 0.0f;
    while (time < TotalTime) {
        const float u = time / TotalTime;
        const float height = Curve ? Curve(u) : 0.0f;
        transform()->SetPosition(startPosition + dir * (u * distance) + glm::vec3(0.0f, height * MaxHeight, 0.0f));
        time += engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
}
