/*
 * Runs a looping scale shake from start to destruction, and logs a mesh's size once.
 */
#include "foundation/EffectTrials.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

void DoAnimTest::Start() {
    engine::Transform* t = trans.get() ? trans.get() : transform();
    shake_ = engine::tween::ShakeScale(t, 1.0f, 0.15f, 2, 20.0f, true).SetLoops(-1, engine::tween::LoopType::Yoyo);
}

// With -1 loops the shake never finishes by itself, so it has to be killed along with its
// component.
void DoAnimTest::OnDestroy() { shake_.Kill(); }

void GetModelWid::Start() {
    auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Mesh> mesh = renderer ? renderer->mesh() : nullptr;
    if (!mesh) {
        engine::Log::Warning(gameObject()->name() + ": no mesh to measure");
        return;
    }
    // Measured on the mesh, not the transform, so the object's scale is not counted.
    const glm::vec3 size = mesh->bounds().size();
    char text[96];
    std::snprintf(text, sizeof text, "width %.3f height %.3f depth %.3f", size.x, size.y, size.z);
    engine::Log::Info(gameObject()->name() + ": " + text);
}
