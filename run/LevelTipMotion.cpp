/*
 * Works out the warning's whole pose from the clip's time alone and applies it to the pictures
 * that are set. Since no state is carried between frames, the pose follows the clip whatever the
 * frame rate, and a replay starts from the beginning by itself.
 */
#include "run/LevelTipMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "run/GameScriptNodeManager.h"

namespace {
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Overshoots a little and settles: the slam's landing.
float OutBack(float u) {
    const float c = 1.70158f, v = u - 1.0f;
    // Gives 0 at u = 0 and 1 at u = 1, rising slightly above 1 shortly before the end.
    return 1.0f + v * v * ((c + 1.0f) * v + c);
}
constexpr float kSlam = 0.3f, kOut = 0.4f;
} // namespace

LevelTipMotion::Pose LevelTipMotion::At(float t, float length) {
    Pose p;
    // Progress of the exit: for a clip of 2 s it stays 0 until 1.6 s and reaches 1 at 2 s.
    const float out = Clamp01((t - (length - kOut)) / kOut);
    // Falls from 2.6 to 1, dipping a little below 1 where OutBack overshoots.
    p.scale = 2.6f - 1.6f * OutBack(Clamp01(t / kSlam));
    // Two beats after the landing, like a drum under the words.
    for (float beat : {0.6f, 1.0f}) p.scale += 0.08f * std::exp(-std::pow((t - beat) / 0.06f, 2.0f));
    p.scale += 0.4f * out * out;
    const float landed = t - kSlam;
    // The swing starts at up to 14 and fades linearly to nothing in 0.2 s; outside that window the
    // pose keeps its default shake of 0.
    if (landed > 0.0f && landed < 0.2f) p.shake = 14.0f * std::sin(landed * 90.0f) * (1.0f - landed / 0.2f);
    p.alpha = Clamp01(t / 0.05f) * (1.0f - out);
    p.lightScale = (0.5f + 0.5f * Clamp01(t / kSlam)) * (1.0f + 0.06f * std::sin(t * 7.0f));
    p.lightTurn = -40.0f * t;
    return p;
}

void LevelTipMotion::LateUpdate() {
    engine::Animator* animator = clip.get();
    if (!animator || !animator->IsPlaying(GameScriptNodeManager::kTipClip)) return;
    const Pose p = At(animator->PlayTime(), animator->ClipLength(GameScriptNodeManager::kTipClip));
    if (auto* w = words.get()) {
        w->SetLocalScale(glm::vec3(p.scale, p.scale, 1.0f));
        w->anchoredPosition.x = p.shake;
    }
    if (auto* g = group.get()) g->alpha = p.alpha;
    if (auto* l = light.get()) {
        l->SetLocalScale(glm::vec3(p.lightScale, p.lightScale, 1.0f));
        l->SetLocalRotation(glm::angleAxis(glm::radians(p.lightTurn), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}
