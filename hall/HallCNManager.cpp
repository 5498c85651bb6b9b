/*
 * Starts the hall and passes skin changes on to its character. Awake registers the object as the
 * instance before Start runs, and OnDestroy takes that back. Start puts the engine's settings
 * right for the hall, decides on the rating pop-up and the daily hint, and then starts the page
 * switcher and the character.
 */
#include "hall/HallCNManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/TimeDataMath.h"
#include "hall/RoleHall.h"
#include "hall/UIMain.h"
#include "sdk/LoadingAD.h"
#include "sdk/PelmoSdk.h"

engine::Ref<HallCNManager> HallCNManager::instance_;

void HallCNManager::Awake() {
    instance_ = engine::Ref<HallCNManager>(this);
    Publish(this, this);
}

void HallCNManager::OnDestroy() {
    // A newer manager may already have taken this one's place in its own Awake; that registration
    // must survive.
    if (instance_.get() == this) instance_.Reset();
    Unpublish(this);
}

void HallCNManager::Start() {
    InvokeRepeating("UpdataAnim", [this] { UpdataAnim(); }, 0.0, kDecorationRepeat);
    // A run left paused (time scale 0) must not freeze the hall.
    if (engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(1.0f);
    engine::Input::SetMultiTouchEnabled(false);
    Pelmo::PelmoSdk::HideBanner();

    const int plays = ConfigCenter::Instance() ? ConfigCenter::Instance()->Play_num() : 0;
    // Offered at a play count of exactly 1 or 3 until "torating" is 1; a count of 2, or no config
    // (taken as 0), shows nothing.
    if (engine::Prefs::GetInt("torating", 0) != 1 && (plays == 1 || plays == 3))
        if (engine::GameObject* popup = wxJiangli.get()) {
            // The zero scale goes first, or the pop-up could flash at full size before it grows.
            popup->transform()->SetLocalScale(glm::vec3(0.0f));
            popup->SetActive(true);
            engine::tween::Scale(popup->transform(), 1.0f, kRatingGrow);
        }
    // SubDays saves now every time: the hint shows once per new day.
    if (TimeDataMath::SubDays() > 0)
        if (engine::GameObject* hint = ti.get()) hint->SetActive(true);
    if (UIMain* main = uimain.get()) main->StartInit();
    if (RoleHall* role = roleHall.get()) role->StartInit();
}

void HallCNManager::UpdataAnim() {
    if (engine::Animator* a = jt1.get()) a->SetTrigger("jt");
    if (engine::Animator* a = jt2.get()) a->SetTrigger("jt");
}

void HallCNManager::ClothMatChange(int index) {
    if (RoleHall* role = roleHall.get()) role->ClothMatChange(index);
}

void HallCNManager::FaceMatChange(int index) {
    if (RoleHall* role = roleHall.get()) role->FaceMatChange(index);
}
