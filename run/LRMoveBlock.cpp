#include "run/LRMoveBlock.h"

#include <cmath>

#include "engine/core/Time.h"
#include "run/BlockLook.h"
#include "run/Role.h"

void LRMoveBlock::Record() {
    if (recorded_) return;
    recorded_ = true;
    if (cubeL) oldPosL = cubeL->localPosition;
    if (cubeR) oldPosR = cubeR->localPosition;
}

void LRMoveBlock::Start() { Record(); }

void LRMoveBlock::InitStyle(const Rhythm& item, float direction) {
    Record();
    BlockLook::Apply(cubeL.get(), item.style);
    BlockLook::Apply(cubeR.get(), item.style);
    factor = direction;
}

void LRMoveBlock::Init() {
    Record();
    BlockLook::ResetPiece(cubeL.get(), oldPosL, sca);
    BlockLook::ResetPiece(cubeR.get(), oldPosR, sca);
    if (Tlight) Tlight->SetActive(true);
}

void LRMoveBlock::IsPutPool() {
    Init();
    BlockLook::PutRootInPool(transform());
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
    if ((p.x > roadNumHalf && factor > 0) || (p.x < -roadNumHalf && factor < 0)) factor = -factor;
}
