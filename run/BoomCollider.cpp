/*
 * Runs a bomb from Init until it goes back to the pool. Touching the player explodes it and,
 * outside the skill, calls Hurt; ToPool then follows after a short delay. Untouched bombs go back
 * from Update when far behind, or when OnClearBoom arrives. Hurt sends that event itself when the
 * last heart goes, so one bomb's hit clears the others through their listeners.
 */
#include "run/BoomCollider.h"

#include "engine/core/ShutdownHook.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/device/Device.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/ObjectPool.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "run/BgTwoVibAndColor.h"
#include "run/BlockLook.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "run/ScreeVibration.h"
#include "foundation/analytics/EnumDotData.h"

namespace {
// The contact pass of the last heart a bomb took: two bombs touched in one
// pass cost one heart.
std::uint64_t& LastHurtPass() {
    static std::uint64_t pass = 0;
    // The number lives as long as the process, so the hook clears it; one left over could match a
    // later pass and spare the player a heart.
    static const engine::ShutdownHook hook([] { pass = 0; });
    return pass;
}
} // namespace

void BoomCollider::Awake() { AddEvent(); }
void BoomCollider::OnDestroy() { RemoveEvent(); }

void BoomCollider::AddEvent() {
    EventCenter::AddListener(EventEnum::OnClearBoom, this, &BoomCollider::OnRemakeClearBoom);
}
void BoomCollider::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OnClearBoom, this, &BoomCollider::OnRemakeClearBoom);
}

// A ToPool still waiting from the last use would send the reused bomb away too early.
void BoomCollider::OnEnable() { CancelInvoke(); }

engine::Transform* BoomCollider::Root() const { return BlockLook::RootOf(transform()); }

void BoomCollider::Init(BlockStyle style) {
    indexCount = 1;
    isTrig = false;
    isRotate = style == BlockStyle::normal_boom;
    if (look) look->SetActive(true);
    if (isRotate) {
        transform()->SetLocalPosition(glm::vec3(0.0f));
        transform()->SetLocalEulerAngles({90, 0, 0});
    }
}

void BoomCollider::Update() {
    indexCount += 1;
    if (isRotate) {
        engine::Transform* t = transform();
        t->SetLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 0, 1)));
    }
    // indexCount starts at 1, so the first distance check falls on the 99th update and then on
    // every 100th after it, which spares the climb to the root on other frames.
    if (indexCount % 100 == 0) {
        Role* role = Role::Instance();
        engine::Transform* root = Root();
        if (role && root && role->transform()->position().z - root->position().z > 10.0f) ToPool();
    }
}

void BoomCollider::ToPool() {
    engine::Transform* root = Root();
    if (!root) return;
    engine::tween::TweenManager::KillAll(root); // the drop
    if (ObjectPool* pool = ObjectPool::Instance()) pool->PutInPool(root->gameObject());
}

void BoomCollider::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->name() != "Player" || isTrig) return;
    Role* role = Role::Instance();
    // A dead character touches nothing more: no heart below 0, one loss.
    if (role && role->player_die == 0) return;
    // Set before Hurt, because Hurt may dispatch OnClearBoom to this bomb too; the flag makes it
    // ignore the event and keep its explosion and delayed ToPool.
    isTrig = true;
    if (!role || !role->isSkill) Hurt();
    if (look) look->SetActive(false);
    isRotate = false;
    if (explosion) explosion->Play();
    Invoke("ToPool", [this] { ToPool(); }, 0.3);
}

void BoomCollider::Hurt() {
    ConfigCenter* config = ConfigCenter::Instance();
    PlayerCenter* player = PlayerCenter::Instance();
    if (!config || !player) return;
    if (LastHurtPass() == engine::Physics::PassCount()) return;
    if (player->hp <= 0) return;
    LastHurtPass() = engine::Physics::PassCount();
    if (config->IsHitEffict())
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::boom, 0.4f, false);
    if (config->IsVibration()) engine::Device::Vibrate(40, -1);
    if (config->IsScreenVibration()) BlockLook::ShakeScreen(angleShake);
    player->hp -= 1;
    EventCenter::Dispatch(EventEnum::HPUI, std::any(-1));
    if (player->hp > 0) return;
    player->gameResult = static_cast<int>(EnumDotData::lose);
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioPause();
    Role* role = Role::Instance();
    if (role) {
        role->ChangeAnim(Role::kDie);
        EventCenter::Dispatch(EventEnum::OnClearBoom, std::any(role->transform()->position().z));
        // OnTriggerEnter tests for this 0, so later contacts with a dead character end there.
        role->player_die = 0;
        role->isTouch = false;
    }
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (registry && registry->gameUI) registry->gameUI->OPR();
    if (role && role->kadrimsorce && role->kadrimsorce->isPlaying()) role->kadrimsorce->Stop();
}

// Clears this bomb unless it has exploded or is inactive. With z 500, one at 420 or further ahead
// goes, and one at 419 stays.
void BoomCollider::OnRemakeClearBoom(const std::any& arg) {
    const float* z = std::any_cast<float>(&arg);
    if (!z || isTrig || !gameObject()->activeInHierarchy()) return;
    engine::Transform* root = Root();
    if (!root) return;
    // Everything from 80 behind onwards goes: the road ahead is cleared.
    if (*z - root->position().z <= 80.0f) ToPool();
}
