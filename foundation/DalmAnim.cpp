/*
 * Keeps the latest instance reachable, turns a transform a little on each update, and starts image
 * passes whose rate a timed flag limits.
 */
#include "foundation/DalmAnim.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ShutdownHook.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace {
engine::Ref<DalmAnim>& Current() {
    static engine::Ref<DalmAnim> current;
    static const engine::ShutdownHook hook([] { current.Reset(); });
    return current;
}
} // namespace

DalmAnim* DalmAnim::Instance() { return Current().get(); }

void DalmAnim::Awake() { Current() = this; }

void DalmAnim::Update() {
    if (!isGame) return;
    engine::Transform* spun = one ? one->parent() : nullptr;
    // The step is a fixed 0.1 degree per update, not scaled by frame time: 60 updates turn it 6
    // degrees.
    if (spun) spun->SetLocalRotation(spun->localRotation() * glm::angleAxis(glm::radians(0.1f), glm::vec3(0, 0, 1)));
}

void DalmAnim::Anim() {
    if (isAnim) return;
    isAnim = true;
    // The gate reopens after 5 s whatever time holds; at the default 0.1 the fills last 1 s.
    Invoke("OpenAnim", [this] { OpenAnim(); }, 5.0);
    for (auto& ref : imgs) {
        engine::ui::Image* image = ref.get();
        if (!image) continue;
        int degrees = engine::Random::Range(0, 360);
        image->transform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
        engine::tween::FillAmount(image, engine::Random::Range(0.75f, 1.0f), time * 10.0f).SetLink(this);
    }
}

void DalmAnim::OpenAnim() { isAnim = false; }
