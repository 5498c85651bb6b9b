/*
 * Reacts to colliders entering the road's triggers: one handler dispatches an event, two set the
 * scenery colour and one plays a sound. Three of them know the player by object name, EffectPlay
 * by tag.
 */
#include "run/RunTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "run/BgTwoVibAndColor.h"

namespace {
bool IsPlayerNamed(engine::Collider* other) { return other && other->gameObject()->name() == "Player"; }
} // namespace

void smallPlayerBox::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayerNamed(other)) EventCenter::Dispatch(EventEnum::OnStopSkillCompolete);
}

void StartHighCollider::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayerNamed(other)) return;
    if (BgTwoVibAndColor* bg = BgTwoVibAndColor::Instance()) bg->ChangeSceneColor(1);
    // Switching off its own object keeps the trigger from firing again while it stays inactive,
    // and happens even when there is no scenery instance to colour.
    gameObject()->SetActive(false);
}

void EndHighCollider::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayerNamed(other)) return;
    if (BgTwoVibAndColor* bg = BgTwoVibAndColor::Instance()) bg->ChangeSceneColor(0);
    gameObject()->SetActive(false);
}

void EffectPlay::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag != "Player") return;
    ConfigCenter* config = ConfigCenter::Instance();
    if (config && config->IsHitEffict() && source) source->Play();
}
