#pragma once
#include <any>

#include <glm/glm.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Sequence.h"
#include "foundation/IAREvent.h"

class heavyBlock;
class lightBlock;
class LRMoveBlock;

// One half of a block: cut when the character's box touches it (effects,
// combo, score, skill charge, the pieces fly apart), missed once the
// character is more than 3 past it. A half judged either way ignores
// everything until its block comes out of the pool again.
class BlockCollision : public engine::Component, public IAREvent {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<lightBlock> lparent;
    engine::Ref<LRMoveBlock> lrparent;
    engine::Ref<heavyBlock> hparent;
    engine::Ref<BlockCollision> bro;
    engine::Ref<engine::Transform> child1, child2;
    engine::Ref<engine::ParticleSystem> daji;
    engine::Ref<engine::GameObject> TextureLight;
    bool isanim = false;
    bool isCanPlay = true;
    bool isNoEff = false;
    bool islow = false;
    glm::vec3 angleShake{0.03f, 0.03f, 0.0f};
    glm::vec3 posnow{0.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    // Neither animating nor judged.
    bool CanBeHit() const { return !isanim && isCanPlay; }
    void OnAnimPlay();
    void CheckCombo(const std::any& z);
    void OnInPool();
    void SetLowEff();
    // Ends the fly-apart without its end (the block is being reset).
    void StopAnim() { anim_.Kill(); }

private:
    void OnParPlay();
    void OnIsHitEVib();
    void DispatchScoreAndUI();
    void ColliAnim();
    void ReturnBlock();
    engine::BoxCollider* Box();
    engine::tween::Sequence anim_;
    engine::Ref<engine::BoxCollider> box_;
};
