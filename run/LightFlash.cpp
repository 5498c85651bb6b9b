/*
 * Moves a canvas group's alpha by a time-scaled step each frame, with isOn remembering the
 * direction between the two bounds.
 */
#include "run/LightFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void LightFlash::Awake() {
    if (!group) group = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
}

void LightFlash::Update() {
    engine::ui::CanvasGroup* g = group.get();
    if (!g) return;
    const float step = flashSpeed * engine::Time::deltaTime();
    if (g->alpha < maxAlpha && isOn) {
        g->alpha += step;
        return;
    }
    isOn = false;
    g->alpha -= step;
    // The turn comes after the step, so alpha can pass a bound by up to one step.
    if (g->alpha < minAlpha) isOn = true;
}
