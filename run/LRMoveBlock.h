#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/BlockRule.h"
#include "songs/Rhythm.h"

// A sideways-moving light block: it starts off its lane, moves at 2 units a
// second while the run's clock runs and bounces at the road's edges, so
// that it arrives in its lane when the character reaches it.
class LRMoveBlock : public engine::Component {
public:
    engine::Ref<engine::Transform> cubeL, cubeR;
    engine::Ref<engine::GameObject> Tlight;
    static constexpr glm::vec3 sca{1.5f, 1.5f, 1.5f};
    glm::vec3 oldPosL{0.0f}, oldPosR{0.0f};
    float roadNumHalf = 2.5f;
    float factor = -1; // direction
    float speed = 2;
    engine::Ref<engine::Transform> parent; // the block's root

    void Start() override;
    void Update() override;
    void InitStyle(const Rhythm& item, float direction);
    void Init();
    void IsPutPool();

    // Whether the run's clock runs: not before the first touch, not in the
    // camera intro, not while paused or dead.
    static bool RunClockRuns();

private:
    bool recorded_ = false;
    void Record();
};
