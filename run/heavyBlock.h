#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/BlockRule.h"

class BlockCollision;

// A heavy block: two halves, each cut on its own (two hits), with sound and
// vibration cool-downs so that both halves cut together sound once.
class heavyBlock : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<BlockCollision> light1, light2;
    engine::Ref<engine::Transform> L1, L2;
    engine::Ref<engine::Transform> ligoneL, ligoneR, ligtwoL, ligtwoR;
    engine::Ref<engine::GameObject> Textruelightl, Textruelightr;
    glm::vec3 l11{0.56f, -0.97f, 0.0f}, l22{-0.56f, -0.97f, 0.0f};
    glm::vec3 LRPOS{0.0f, 0.3f, 0.0f};
    static constexpr glm::vec3 sca{1.5f, 1.5f, 1.5f};
    bool isCanPlay = true, isCanVib = true;

    void InitStyle(BlockStyle style);
    void Init();
    void IsPutPool();
    void OnPlayAudio();
    void OnPlayVib();
    void SetBoxIsNoEff();
};
