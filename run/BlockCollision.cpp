/*
 * Judges one half of a block as cut or missed. A cut enters through OnAnimPlay, which plays the
 * effects, adds combo and score, and then either flings the pieces apart or returns the block at
 * once. A miss comes from the ZChange event in CheckCombo, which ends the combo. Both paths test
 * isanim and isCanPlay, so a judged half is not judged again, and each half reads the flags of its
 * partner bro before the block is given back.
 */
#include "run/BlockCollision.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/SoundManager.h"
#include "run/BgTwoVibAndColor.h"
#include "run/BlockLook.h"
#include "run/GameScriptNodeManager.h"
#include "run/LRMoveBlock.h"
#include "run/Role.h"
#include "run/ScoreManager.h"
#include "run/ScreeVibration.h"
#include "run/heavyBlock.h"
#include "run/lightBlock.h"

void BlockCollision::Awake() {
    AddEvent();
    if (ConfigCenter* config = ConfigCenter::Instance()) {
        engine::Ref<BlockCollision> self(this);
        config->blockEffLow.Add(this, [self] {
            if (self) self->SetLowEff();
        });
        // The event reaches blocks that already exist; this direct check covers one created when
        // LowFpsUser already holds.
        if (config->LowFpsUser()) SetLowEff();
    }
}

// ColliAnim leaves the box off and isanim set, so a reused half has to be rearmed here or it could
// not be cut again.
void BlockCollision::OnEnable() {
    isanim = false;
    isCanPlay = true;
    if (engine::BoxCollider* box = Box()) box->SetEnabled(true);
}

engine::BoxCollider* BlockCollision::Box() {
    if (!box_) box_ = gameObject()->GetComponent<engine::BoxCollider>();
    return box_.get();
}

void BlockCollision::OnDestroy() { RemoveEvent(); }

void BlockCollision::AddEvent() { EventCenter::AddListener(EventEnum::ZChange, this, &BlockCollision::CheckCombo); }

void BlockCollision::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::ZChange, this, &BlockCollision::CheckCombo);
}

void BlockCollision::SetLowEff() {
    if (islow) return;
    islow = true;
    if (!daji) return;
    engine::Transform* t = daji->transform();
    // The first four children stay: with six, only 4 and 5 are switched off.
    for (int i = 4; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

// ColliAnim must come last: it may return the block to its pool, and it changes the flags that
// CanBeHit tests, so a second contact stops at the guard.
void BlockCollision::OnAnimPlay() {
    if (!CanBeHit()) return;
    OnParPlay();
    OnIsHitEVib();
    DispatchScoreAndUI();
    ColliAnim();
}

void BlockCollision::OnParPlay() {
    if (TextureLight) TextureLight->SetActive(false);
    if (daji) daji->Play();
    ConfigCenter* config = ConfigCenter::Instance();
    // Without a config, or with hit effects off, the light is still hidden and the particles still
    // play; only the sound is skipped.
    if (!config || !config->IsHitEffict()) return;
    if (hparent) {
        hparent->OnPlayAudio();
    } else if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayOneShot(EnumSound::attack, 0.3f, true, 0.01f);
    }
}

void BlockCollision::OnIsHitEVib() {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return;
    if (config->IsVibration()) {
        if (hparent)
            hparent->OnPlayVib();
        else
            engine::Device::Vibrate(20, 80);
    }
    if (config->IsScreenVibration()) {
        BlockLook::ShakeScreen(angleShake);
        GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
        if (registry && registry->roadlizi) registry->roadlizi->Play();
    }
}

void BlockCollision::DispatchScoreAndUI() {
    ScoreManager* scores = ScoreManager::Instance();
    if (!scores) return;
    Role* role = Role::Instance();
    if (!role || !role->isSkill) EventCenter::Dispatch(EventEnum::SkillCharged);
    // The combo grows before the points are taken, so this hit counts itself: with scoreBase 10
    // and combo 4, combo becomes 5 and the hit adds 15.
    scores->combo += 1;
    EventCenter::Dispatch(EventEnum::PerfectTip, std::any(true));
    scores->Hit(1);
    const int points = scores->scoreBase + scores->combo;
    scores->score += points;
    // Both numbers travel as std::string inside std::any, so a listener has to cast to exactly
    // that type.
    EventCenter::Dispatch(EventEnum::ChangeScoreUI, std::any(std::to_string(scores->score)));
    EventCenter::Dispatch(EventEnum::ChangeAddScoreUI, std::any(std::to_string(points)));
}

void BlockCollision::ColliAnim() {
    if (isNoEff) {
        // Judged before the block goes, so that no pooled half of it ever
        // counts as a miss (the pool leaves the halves' own flags set).
        isNoEff = false;
        isCanPlay = false;
        if (bro && !bro->isanim) {
            bro->isCanPlay = false;
            bro->isNoEff = false;
        }
        OnInPool();
        return;
    }
    namespace tw = engine::tween;
    const float a = engine::Random::Range(0.0f, 180.0f);
    const float b = engine::Random::Range(-180.0f, 0.0f);
    engine::Transform* c1 = child1.get();
    engine::Transform* c2 = child2.get();
    // Each piece starts turned a third of its angle the other way: a = 90 begins at -30 and ends
    // at 90.
    if (c1) c1->SetLocalEulerAngles({0, 0, a / -3.0f});
    if (c2) c2->SetLocalEulerAngles({0, 0, b / -3.0f});
    posnow = transform()->position();
    const float x1 = engine::Random::Range(-8.0f, -6.0f);
    const float x2 = engine::Random::Range(6.0f, 8.0f);
    const float y1 = engine::Random::Range(4.0f, 6.0f);
    const float y2 = engine::Random::Range(4.0f, 6.0f);
    // A cut half takes no more contacts: its box leaves the contact pass
    // while the pieces fly.
    if (engine::BoxCollider* box = Box()) box->SetEnabled(false);
    anim_ = tw::Sequence::Create(this);
    const float z = posnow.z + 50.0f;
    // The targets are world positions; the pieces' parents stand unturned
    // and unscaled, so they become local ones once, here, and the tweens
    // need no world transforms per frame.
    auto fly = [&](engine::Transform* piece, float x, float y, float angle) {
        if (!piece) return;
        const glm::vec3 base = piece->parent() ? piece->parent()->position() : glm::vec3(0.0f);
        anim_.Insert(0, tw::LocalMoveX(piece, x - base.x, 0.5f).SetEase(tw::Ease::Linear));
        anim_.Insert(0, tw::LocalMoveZ(piece, z - base.z, 0.5f).SetEase(tw::Ease::Linear));
        anim_.Insert(0, tw::LocalRotate(piece, {0, 0, angle}, 0.5f));
        anim_.Insert(0, tw::LocalMoveY(piece, y - base.y, 0.25f).SetEase(tw::Ease::OutCirc));
        // The rise takes 0.25 s and the fall to world height 0 another 0.5 s, so the flight lasts
        // 0.75 s, while x and z are done at 0.5 s.
        anim_.Insert(0.25f, tw::LocalMoveY(piece, 0.0f - base.y, 0.5f).SetEase(tw::Ease::InCirc));
    };
    fly(c1, x1, y1, a);
    fly(c2, x2, y2, b);
    // Holds the sequence at 0.75 s even when both pieces are null, so the block still goes back
    // through OnComplete.
    anim_.InsertCallback(0.75f, [] {});
    isanim = true;
    engine::Ref<BlockCollision> self(this);
    anim_.OnComplete([self] {
        if (self) self->OnInPool();
    });
}

void BlockCollision::CheckCombo(const std::any& arg) {
    // Every half listens, pooled ones too: the flags of a judged half are
    // the cheapest way out.
    if (isanim || !isCanPlay || !gameObject()->activeSelf()) return;
    const float* z = std::any_cast<float>(&arg);
    if (!z) return;
    // Strictly more than 3: a half at z 100 is missed at 103.5 but not at 103. The negated form
    // also turns away a NaN.
    if (!(*z - transform()->position().z > 3.0f)) return;
    ScoreManager* scores = ScoreManager::Instance();
    if (!scores) return;
    scores->comboMax = std::max(scores->comboMax, scores->combo);
    scores->combo = 0;
    isCanPlay = false;
    EventCenter::Dispatch(EventEnum::PerfectTip, std::any(false));
    if (hparent) {
        // A half that was cut returns the block at the end of its animation.
        if (!bro || !bro->isanim) ReturnBlock();
    } else {
        ReturnBlock();
    }
}

void BlockCollision::OnInPool() {
    ReturnBlock();
    isNoEff = false;
}

// The first parent that is set takes the block back; with none set nothing happens.
void BlockCollision::ReturnBlock() {
    if (lparent)
        lparent->IsPutPool();
    else if (lrparent)
        lrparent->IsPutPool();
    else if (hparent)
        hparent->IsPutPool();
}
