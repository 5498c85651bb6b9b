#pragma once
#include <any>

#include <glm/glm.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "foundation/BlockRule.h"
#include "foundation/IAREvent.h"

// The shown look of a bomb: outside the skill it costs a heart, and the last
// heart stops the run. It recycles itself once far behind the character.
class BoomCollider : public engine::Component, public IAREvent, public engine::ITriggerHandler {
public:
    bool isTrig = false;
    bool isRotate = false;
    int indexCount = 1;
    glm::vec3 angleShake{0.1f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> look; // the renderer shown until it explodes
    engine::Ref<engine::ParticleSystem> explosion;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void Init(BlockStyle style);
    void OnRemakeClearBoom(const std::any& z);

private:
    void Hurt();
    void ToPool();
    engine::Transform* Root() const;
};
