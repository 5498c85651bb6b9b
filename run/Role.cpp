/*
 * Drives the character through a run. Enabling it dresses it and registers it as the instance,
 * PlayerS plays the intro, and AnimStopCallBack sets isGame, from which point Update moves it.
 * Update advances z first, then broadcasts it, reports progress and steers, so listeners see this
 * frame's position. The skill is a small state machine of two routine handles and isSkill:
 * StartSkill enters it, and both the timer and OnStopSkillCompolete leave it through EndSkillPose.
 */
#include "run/Role.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/FpsManager.h"
#include "foundation/PlayerCenter.h"
#include "foundation/ShowFPS.h"
#include "foundation/SoundManager.h"
#include "foundation/tables/TableHelper.h"
#include "run/BgTwoVibAndColor.h"
#include "run/BlockCollision.h"
#include "run/CameraWith.h"
#include "run/GameMain.h"
#include "run/GameScriptNodeManager.h"
#include "run/MeshMaterial.h"
#include "run/RoleParts.h"
#include "sdk/BannerType.h"
#include "sdk/PelmoSdk.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

engine::Ref<Role> Role::instance_;

namespace {
void SetMaterial(engine::GameObject* mesh, const std::string& path) { MeshMaterial::Set(mesh, path); }
std::string SongName() {
    MusicCenter* music = MusicCenter::Instance();
    return music ? music->musicItem.musicName : std::string();
}
} // namespace

// Looked up on first need and kept, so the skill code can call it freely; the result is null when
// the object has no box.
engine::BoxCollider* Role::Mybox() {
    if (!box_) box_ = gameObject()->GetComponent<engine::BoxCollider>();
    return box_.get();
}

void Role::Awake() {
    // Only empty references are filled here and below, so whatever was assigned beforehand wins
    // over the search.
    if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // A near-zero value for the time before the run; once it runs, Update writes player_die to the
    // same parameter.
    if (anim) anim->SetFloat(kSpeedParam, 0.01f);
    scwidth = static_cast<float>(engine::SystemInfo::screenWidth());
    // DoMatch divides by this width, so it must never be 0.
    if (scwidth <= 0) scwidth = 1080;
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->maxStepZ = kContactStepZ;
    if (!came) came = engine::GameObject::Find("Main Camera");
    if (GameScriptNodeManager* registry = GameScriptNodeManager::Instance())
        if (!screenShake) screenShake = registry->screeVibration;
    AddEvent();
}

void Role::AddEvent() {
    EventCenter::AddListener(EventEnum::UseSkill, this, &Role::OnUseSkill);
    EventCenter::AddListener(EventEnum::OnStopSkillCompolete, this, &Role::OnStopSkillCompolete);
}

void Role::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::UseSkill, this, &Role::OnUseSkill);
    EventCenter::RemoveListener(EventEnum::OnStopSkillCompolete, this, &Role::OnStopSkillCompolete);
}

void Role::OnDestroy() {
    RemoveEvent();
    // Cleared only if it still points here: another Role enabled in the meantime has taken the
    // slot and must keep it.
    if (instance_.get() == this) instance_.Reset();
}

void Role::OnEnable() {
    if (PlayerCenter* player = PlayerCenter::Instance()) player->gameToResultSeat = 0;
    InitData();
}

// Runs on every enable, so it also resets a character that is switched off and on again: alive,
// steerable, but standing until the next intro ends. The camera targets are overwritten too, so
// other values have to be set after enabling and before PlayerS.
void Role::InitData() {
    PlayerCenter* player = PlayerCenter::Instance();
    if (player) {
        ChangeFaceMat(player->FaceIndex());
        OnChangeCloth(player->ClothIndex());
    }
    isTouch = true;
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (player && registry && registry->roleWpPar) {
        engine::Transform* holder = registry->roleWpPar->transform();
        int index = player->WeaponIndex();
        // A saved index can lie outside the holder's children, so it is checked before GetChild;
        // the run then starts with a warning and no weapon switched on here.
        if (index >= 0 && index < holder->childCount())
            holder->GetChild(index)->gameObject()->SetActive(true);
        else
            engine::Log::Warning("the saved weapon " + std::to_string(index) + " is not under the weapon holder");
    }
    isGame = false;
    player_die = 1;
    cameraAngle = 15;
    cameraMoveY = 6;
    cameraMoveZ = -11;
    instance_ = this;
    if (player) player_speed = player->playerSpeed;
    ChangeRLspeed();
    engine::Input::SetMultiTouchEnabled(false);
}

void Role::Start() {
    MusicCenter* music = MusicCenter::Instance();
    float clipLength = music && music->nowclip ? music->nowclip->length() : 0.0f;
    gameLen = clipLength + 1.0f;
    zlen = gameLen * player_speed;
}

void Role::ChangeRLspeed() {
    ConfigCenter* config = ConfigCenter::Instance();
    rl_speed = 16.0f + (config ? config->Rl_speed_offset() : 0.0f);
}

void Role::ChangeFaceMat(int index) {
    const std::string path = "Face/" + std::to_string(index);
    const auto* table = Norvane::Excel2Json::Export::TableHelper::AllTables().Face.get();
    // Has is asked before GetValue, so an index missing from the table leaves row null, and the
    // face then goes on touNoDouble like any row without IsDouble.
    const Norvane::Excel2Json::Export::TableFace* row = table && table->Has("index", index) ? &table->GetValue("index", index) : nullptr;
    engine::GameObject* head = row && row->IsDouble ? tou.get() : touNoDouble.get();
    // With the wanted mesh missing, nothing changes and the head shown before stays.
    if (!head) return;
    SetMaterial(head, path);
    RoleParts::ShowHead(head, head == tou.get() ? touNoDouble.get() : tou.get());
}

void Role::OnChangeCloth(int index) {
    const std::string path = "Cloth/" + std::to_string(index);
    // The callback captures path by reference, so it may be used only during this call and not be
    // kept.
    RoleParts::ShowCloth(
        index, {DQ.get(), CK.get(), DK.get()}, [&](engine::GameObject* body) { SetMaterial(body, path); },
        RoleParts::MissingBody::HideOthers);
}

void Role::Update() {
    // The development shortcut, only while the testers' tools are open.
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) {
        ShowFPS* tools = engine::FindObjectOfType<ShowFPS>();
        if (tools && tools->isshow) OnUseSkill(std::any(use_skill_scene::fill_cube));
    }
    engine::Transform* t = transform();
    if (isGame && !isPause) {
        if (anim) anim->SetFloat(kSpeedParam, player_die);
        glm::vec3 p = t->localPosition();
        // At speed 22.5 and 1/60 s this is 0.375 units. With player_die 0 the step is 0, so a dead
        // character stands still although isGame is still true.
        p.z += engine::Time::deltaTime() * player_speed * player_die;
        t->SetLocalPosition(p);
    }
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    const float z = t->position().z;
    // The music fades 30 units before Zlast, about 1.3 s at speed 22.5, if a new player has a
    // newMusicLen or if a stopTime is set. The first StartMusicFade sets isStopMusic, so the
    // second condition cannot start another fade in the same frame.
    if (music && config) {
        if (config->IsNewPlayer() && music->newMusicLen != 0 && !isStopMusic && z >= music->Zlast - 30)
            StartMusicFade();
        if (music->stopTime != 0 && z >= music->Zlast - 30 && !isStopMusic) StartMusicFade();
    }
    // Sent on every frame, also before the run and during a pause, so listeners must cope with an
    // unchanged z. The payload is a float.
    EventCenter::Dispatch(EventEnum::ZChange, std::any(z));
    ReportProgress();
    if (isGame && isTouch) DoMatch();
}

void Role::StartMusicFade() {
    // Set before the source is checked, so that without a sound source Update does not try again
    // on every frame.
    isStopMusic = true;
    SoundManager* sound = SoundManager::Instance();
    if (!sound || !sound->_audioSource) return;
    engine::Ref<engine::AudioSource> source = sound->_audioSource;
    // Takes the volume from its present level to 0 in 3 s. The source is held by a Ref and tested
    // at each use because it may go away during the fade. At the end it is stopped first and only
    // then set back to 1, so the clip is not heard again and the next one starts at full volume.
    engine::tween::To<float>([source] { return source ? source->volume() : 0.0f; },
                             [source](float v) {
                                 if (source) source->SetVolume(v);
                             },
                             0.0f, 3.0f)
        .SetLink(this)
        .OnComplete([source] {
            if (!source) return;
            source->Stop();
            source->SetVolume(1);
        });
}

// DotNum is the next quarter to report, from 1 to 3; at 4 all are done. With Zlast 4000 and DotNum
// 2 the mark is 2000 and the reported seat 0.5. One call reports at most one quarter, so after a
// long jump the rest follow on later frames.
void Role::ReportProgress() {
    MusicCenter* music = MusicCenter::Instance();
    if (!music || DotNum == 4) return;
    const float z = transform()->position().z;
    if (!(z > music->Zlast * 0.25f * static_cast<float>(DotNum))) return;
    const float seat = static_cast<float>(DotNum) * 0.25f;
    if (PlayerCenter* player = PlayerCenter::Instance()) player->gameToResultSeat = seat;
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple("level", {"level_seat", seat, "level_name", SongName()});
    else
        VeskAdsManager::DoEventMultiple("game_play_v2", {"level_seat", seat, "music_name", SongName()});
    // The frame rate is reported once per run of DotNum, at the first quarter.
    if (DotNum == 1)
        if (FpsManager* fps = FpsManager::Instance()) fps->DotFps();
    DotNum += 1;
}

void Role::DoMatch() {
    if (isPause || engine::Input::touchCount() == 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    // A drag of 108 pixels on a 1080 wide screen is a tenth of the width, so with rl_speed 16 the
    // move is 1.6 units. The touch delta already covers one frame, so no frame time is applied.
    offsetX = touch.deltaPosition.x / scwidth * rl_speed * player_die;
    engine::Transform* t = transform();
    glm::vec3 p = t->position();
    // A move that would leave the road is refused, not clamped.
    if (p.x + offsetX < 3.0f && p.x + offsetX > -3.0f) {
        p.x += offsetX;
        t->SetPosition(p);
    }
}

void Role::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::Transform* parent = other->transform()->parent();
    if (!parent || parent->gameObject()->tag != kHitTag) return;
    // Halves whose centre is already behind the character no longer count; one at exactly the same
    // z does.
    if (other->transform()->position().z - transform()->position().z < 0) return;
    BlockCollision* half = other->gameObject()->GetComponent<BlockCollision>();
    if (!half || !half->CanBeHit()) return;
    // During the skill the attack3 pose is held and no single swing is triggered, but the half is
    // still hit below.
    if (!isSkill && anim) {
        int r = engine::Random::Range(1, 3);
        anim->SetTrigger(r == 1 ? kAttack1 : kAttack2);
    }
    half->OnAnimPlay();
}

// Append opens the sequence and the Joins run beside it, so camera, background and the character's
// turn all share the same second. OnComplete then starts the run through a Ref, which is tested in
// case the character has gone.
void Role::PlayerS() {
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (registry && registry->gameUiManager) {
        registry->gameUiManager->CloseTOP();
        registry->gameUiManager->CloseStartInit();
        registry->gameUiManager->OpenGameUI();
    }
    namespace tw = engine::tween;
    intro_ = tw::Sequence::Create(this);
    if (engine::GameObject* camera = came.get()) {
        engine::Transform* ct = camera->transform();
        intro_.Append(tw::LocalRotate(ct, {cameraAngle, 0, 0}, 1.0f).SetEase(tw::Ease::Linear));
        intro_.Join(tw::LocalMoveY(ct, cameraMoveY, 1.0f).SetEase(tw::Ease::Linear));
        intro_.Join(tw::LocalMoveZ(ct, cameraMoveZ, 1.0f).SetEase(tw::Ease::Linear));
    }
    if (bg3) intro_.Join(tw::AnchorPosY(bg3.get(), ScreenMoveY3, 1.0f).SetEase(tw::Ease::Linear));
    intro_.Join(tw::LocalRotate(transform(), {0, 0, 0}, 1.0f).SetEase(tw::Ease::Linear));
    // An intro without a camera still lasts its second.
    intro_.Insert(0.0f, tw::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f));
    engine::Ref<Role> self(this);
    intro_.OnComplete([self] {
        if (self) self->AnimStopCallBack();
    });
    if (PlayerCenter* player = PlayerCenter::Instance()) player->isadhp = false;
}

// The camera follow is initialised and GameMain started before isGame is set, so both are ready
// when Update first moves the character.
void Role::AnimStopCallBack() {
    PelmoSdk::ShowBanner(static_cast<int>(Pelmo::BannerType::Bottom));
    if (came)
        if (CameraWith* follow = came->GetComponent<CameraWith>()) follow->Init(transform());
    if (GameMain* main = GameMain::Instance()) main->StartFun();
    isGame = true;
    if (BgTwoVibAndColor* bg = BgTwoVibAndColor::Instance()) bg->StartYSet();
}

// Accepts the enum itself or its int value; any other payload is ignored.
void Role::OnUseSkill(const std::any& arg) {
    use_skill_scene kind;
    if (const auto* k = std::any_cast<use_skill_scene>(&arg))
        kind = *k;
    else if (const auto* i = std::any_cast<int>(&arg))
        kind = static_cast<use_skill_scene>(*i);
    else
        return;
    if (kind == use_skill_scene::level_complete) {
        if (kadrimsorce && kadrimsorce->isPlaying()) {
            kadrimsorce->SetTime(0);
            kadrimsorce->Stop();
        }
        if (engine::BoxCollider* box = Mybox()) {
            box->SetSize(skillsize);
            box->SetCenter(skillcenter);
        }
        if (kadrim) {
            kadrim->Clear();
            kadrim->Stop();
        }
        // isSkill and the wide box stay on during the 0.2 s gap before the restart. Another
        // level_complete in that gap comes here again and replaces the pending restart instead of
        // adding a second one.
        if (isSkill) {
            // A restart: the running skill's timer and any earlier restart go.
            CancelSkillRestart();
            if (skillTimer_) StopRoutine(skillTimer_);
            skillTimer_ = {};
            EventCenter::Dispatch(EventEnum::SkillTip, std::any(false));
            skillRestart_ = StartRoutine(RestartSkillAfter(0.2f));
        } else {
            StartSkill();
        }
    } else if (kind == use_skill_scene::fill_cube) {
        StartSkill();
    }
}

engine::Routine Role::RestartSkillAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // The handle is cleared before going on, because this routine is about to end and nothing
    // should try to stop it later.
    skillRestart_ = {};
    StartSkill();
}

void Role::CancelSkillRestart() {
    if (skillRestart_) StopRoutine(skillRestart_);
    skillRestart_ = {};
}

// May be called while the skill runs: the old timer is stopped and a full new one started, so the
// time is renewed and not added up.
void Role::StartSkill() {
    if (kadrimsorce) kadrimsorce->Play();
    if (engine::BoxCollider* box = Mybox()) {
        // The skill box spans 2 units to either side and, along z, from 3.5 behind to 0.5 ahead;
        // the normal one spans 1 to the side and 0.75 both ways.
        box->SetSize(skillsize);
        box->SetCenter(skillcenter);
    }
    if (kadrim) kadrim->Play();
    isSkill = true;
    if (anim) anim->SetBool(kAttack3, true);
    if (huzhao) huzhao->SetActive(true);
    if (skillTimer_) StopRoutine(skillTimer_);
    skillTimer_ = StartRoutine(StopSkill());
}

// Waits 6 s, then sends SkillTip seven times, half a second apart, alternating from false and so
// ending on false. No wait follows the seventh, which makes 6 + 6 * 0.5 = 9 s for the whole skill.
engine::Routine Role::StopSkill() {
    co_await engine::Wait::Seconds(6.0);
    bool flag = false;
    for (int i = 0; i < 7; ++i) {
        EventCenter::Dispatch(EventEnum::SkillTip, std::any(flag));
        flag = !flag;
        if (i < 6) co_await engine::Wait::Seconds(0.5);
    }
    skillTimer_ = {};
    EndSkillPose();
}

// The common end of the skill, whether timed out or stopped. It leaves the routine handles to its
// callers, which clear them first.
void Role::EndSkillPose() {
    if (anim) anim->SetBool(kAttack3, false);
    if (huzhao) huzhao->SetActive(false);
    if (kadrim) {
        kadrim->Clear();
        kadrim->Stop();
    }
    if (engine::BoxCollider* box = Mybox()) {
        box->SetSize(normolsize);
        box->SetCenter(normolcenter);
    }
    isSkill = false;
}

// The pending restart has to go as well, or it would bring the skill back up to 0.2 s later. The
// closing false covers a stop in mid-blink, when the last SkillTip sent was true.
void Role::OnStopSkillCompolete() {
    CancelSkillRestart();
    if (skillTimer_) StopRoutine(skillTimer_);
    skillTimer_ = {};
    EndSkillPose();
    EventCenter::Dispatch(EventEnum::SkillTip, std::any(false));
}

// soucePause records that the sound was playing when paused, so Resume continues only what was
// halted here. isPause is not touched by either method; PuaseUI::OnResumeGame clears it itself.
void Role::Pause() {
    if (kadrimsorce && kadrimsorce->isPlaying()) {
        kadrimsorce->Pause();
        soucePause = true;
    }
    engine::Time::SetTimeScale(0);
}

void Role::Resume() {
    if (soucePause && kadrimsorce) {
        kadrimsorce->UnPause();
        soucePause = false;
    }
    engine::Time::SetTimeScale(1);
}

void Role::ChangeAnim(const std::string& trigger) {
    if (anim) anim->SetTrigger(trigger);
}
