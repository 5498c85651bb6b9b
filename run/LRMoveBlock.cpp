/*
 * Slides the block's root sideways frame by frame and reverses it at the road's edges, but only
 * while the run's state allows it.
 */
#include "run/LRMoveBlock.h"

#include <cmath>

#include "engine/core/Time.h"
#include "run/BlockLook.h"
#include "run/Role.h"

void LRMoveBlock::InitStyle(const Rhythm& item, float direction) {
    lightBlock::InitStyle(item.style);
    factor = direction;
}

bool LRMoveBlock::RunClockRuns() {
    if (engine::Time::timeScale() == 0) return false;
    Role* role = Role::Instance();
    if (!role || !role->isGame || role->isPause) return false;
    return std::fabs(role->player_die - 1.0f) <= 0.001f;
}

void LRMoveBlock::Update() {
    if (!RunClockRuns()) return;
    if (!parent) parent = BlockLook::RootOf(transform());
    engine::Transform* root = parent.get();
    if (!root) return;
    glm::vec3 p = root->position();
    p.x += speed * factor * engine::Time::deltaTime();
    root->SetPosition(p);
    // The direction is tested too, so a block at 2.51 turns left once and does not turn back on
    // the next frame if it is still beyond 2.5.
    if ((p.x > roadNumHalf && factor > 0) || (p.x < -roadNumHalf && factor < 0)) factor = -factor;
}
