/*
 * Gives the block kinds one way to dress, reset, recycle and shake the screen. PutRootInPool
 * relies on RootOf to find the pooled object, stops its tweens and only then hands it over. The
 * registry and the pool are looked up on each call, and without them the steps that need them are
 * skipped.
 */
#include "run/BlockLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "foundation/ObjectPool.h"
#include "run/BgTwoVibAndColor.h"
#include "run/BlockCollision.h"
#include "run/GameMain.h"
#include "run/GameScriptNodeManager.h"
#include "run/MeshMaterial.h"

void BlockLook::Apply(engine::Transform* piece, BlockStyle style) {
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (!piece || !registry) return;
    const std::string* material = nullptr;
    if (style == BlockStyle::blue_Block) material = &registry->blue;
    if (style == BlockStyle::yellow_Block) material = &registry->yellow;
    if (style == BlockStyle::purple_Block) material = &registry->purple;
    if (material) MeshMaterial::Set(piece->gameObject(), *material);
}

void BlockLook::ResetPiece(engine::Transform* piece, glm::vec3 localPosition, glm::vec3 scale) {
    if (!piece) return;
    piece->SetLocalPosition(localPosition);
    // glm's constructor takes w first, so this is the identity rotation.
    piece->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    piece->SetLocalScale(scale);
}

// Climbs until the parent is blockParent: from a piece in a half in a block, it gives the block.
// If blockParent is missing or not above t, it ends at the topmost ancestor.
engine::Transform* BlockLook::RootOf(engine::Transform* t) {
    GameMain* main = GameMain::Instance();
    engine::Transform* stop = main && main->blockParent ? main->blockParent->transform() : nullptr;
    while (t && t->parent() && t->parent() != stop) t = t->parent();
    return t;
}

void BlockLook::PutRootInPool(engine::Transform* t) {
    engine::Transform* root = RootOf(t);
    if (!root) return;
    // The drop and the halves' fly-aparts stop here, so that a late end can
    // never touch the block once the pool hands it out again.
    engine::tween::TweenManager::KillAll(root);
    for (BlockCollision* half : root->gameObject()->GetComponentsInChildren<BlockCollision>(true)) half->StopAnim();
    if (ObjectPool* pool = ObjectPool::Instance()) pool->PutInPool(root->gameObject());
}

void BlockLook::ShakeScreen(glm::vec3 amplitude) {
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    // The shake settings go in before Restart; the background bounces even when there is no
    // registry.
    if (registry && registry->screeVibration) {
        registry->screeVibration->SetAngleShake(amplitude);
        registry->screeVibration->fCycleCount = 1;
        registry->screeVibration->Restart();
    }
    if (BgTwoVibAndColor* bg = BgTwoVibAndColor::Instance()) bg->OnVibBg();
}
