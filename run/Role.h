#pragma once
#include <any>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IAREvent.h"
#include "run/use_skill_scene.h"

class ScreeVibration;

// The character of a run and the run's clock: every frame it moves forward by
// its speed times the frame time and broadcasts its z (EventEnum::ZChange),
// on which the spawner, the miss judging and the finish coins act. It turns
// the one-finger drag into sideways moves, reports hits on contact, runs the
// skill and the camera intro, wears the equipped skins and pauses the run.
// Its object is named and tagged "Player".
class Role : public engine::Component, public IAREvent, public engine::ITriggerHandler {
public:
    static Role* Instance() { return instance_.get(); }

    // Animator parameters.
    static constexpr const char* kSpeedParam = "player_speed";
    static constexpr const char* kAttack1 = "attack1";
    static constexpr const char* kAttack2 = "attack2";
    static constexpr const char* kAttack3 = "attack3";
    static constexpr const char* kDie = "die";
    static constexpr const char* kIsGame = "isgame";
    // The tag of a block half's parent that counts as a hit target.
    static constexpr const char* kHitTag = "light";
    // The longest step along the road between two positions the contact pass
    // sees. A half (1 deep) can be hit only while the character's z lies
    // within 1 unit behind its centre (the skill box reaches 0.5 ahead), so
    // a pass at least every 0.8 units finds each one the character runs
    // through, on any frame time; at 60 frames a second the passes come
    // every 0.75 units at most and need no sub-steps.
    static constexpr float kContactStepZ = 0.8f;

    float player_speed = 22.5f;
    float player_die = 1; // 1 alive, 0 dead: multiplies motion, steering and the animator
    bool isGame = false;
    bool isPause = false;
    bool isTouch = false;
    bool isSkill = false;
    float rl_speed = 16;
    float scwidth = 1080;
    float offsetX = 0;
    int DotNum = 1;
    bool isStopMusic = false;
    bool soucePause = false;
    // Set by the finish trigger's skill; not read by the character.
    float gameLen = 0, zlen = 0;

    glm::vec3 normolsize{2.0f, 4.0f, 1.5f}, normolcenter{0.0f, 2.0f, 0.0f};
    glm::vec3 skillsize{4.0f, 4.0f, 4.0f}, skillcenter{0.0f, 2.0f, -1.5f};
    float cameraAngle = 15, cameraMoveY = 6, cameraMoveZ = -11;
    float ScreenMoveY = 150, ScreenMoveY3 = 132;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> came;          // "Main Camera"
    engine::Ref<engine::ui::RectTransform> bg3;    // optional background picture
    engine::Ref<engine::ParticleSystem> kadrim;    // the skill's sword effect
    engine::Ref<engine::AudioSource> kadrimsorce;  // its sound, taken from the effect's object
    engine::Ref<engine::GameObject> huzhao;        // optional shield
    engine::Ref<engine::GameObject> tou, touNoDouble, DQ, CK, DK; // head and cloth meshes
    engine::Ref<ScreeVibration> screenShake;

    float PlayerDie() const { return player_die; }
    void SetPlayerDie(float value) { player_die = value; }
    engine::BoxCollider* Mybox();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void InitData();
    void ChangeRLspeed();
    void ChangeFaceMat(int index);
    void OnChangeCloth(int index);
    // Starts the run: pages, the 1 s camera intro, then AnimStopCallBack.
    void PlayerS();
    void AnimStopCallBack();
    void OnUseSkill(const std::any& kind);
    void OnStopSkillCompolete();
    void Pause();
    void Resume();
    void ChangeAnim(const std::string& trigger);
    // The steering of one frame (the first touch, phase Moved).
    void DoMatch();

private:
    void StartSkill();
    void EndSkillPose();
    void CancelSkillRestart();
    void StartMusicFade();
    void ReportProgress();
    engine::Routine StopSkill();
    engine::Routine RestartSkillAfter(float seconds);

    static engine::Ref<Role> instance_;
    engine::Ref<engine::BoxCollider> box_;
    engine::RoutineHandle skillTimer_;
    engine::RoutineHandle skillRestart_;
    engine::tween::Sequence intro_;
};
