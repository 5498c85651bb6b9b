#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/BlockRule.h"

// A light block (or a light chain's block): two pieces that fly apart when
// cut. Sits on the half that carries the collider ("CubeR").
class lightBlock : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::Transform> cubeL, cubeR;
    engine::Ref<engine::GameObject> Tlight; // optional glow
    static constexpr glm::vec3 sca{1.5f, 1.5f, 1.5f};
    glm::vec3 oldPosL{0.0f}, oldPosR{0.0f};

    void Start() override;
    void InitStyle(BlockStyle style);
    // Pieces back in place; the glow shown.
    void Init();
    // Reset, then the block's root back into the pool.
    void IsPutPool();

private:
    bool recorded_ = false;
    void Record();
};
