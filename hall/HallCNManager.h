#pragma once
#include "cosmetics/HallAccess.h"
#include "cosmetics/WeaponMatChange.h"
#include "sdk/LoadingAD.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LevelChoose;
class RoleHall;
class UIMain;

// The hall scene's controller and registry. Only the hall has one: Instance
// reads none outside the hall (the result screens show song rows too), so
// every caller checks it. It also fills the cosmetics' HallAccess, through
// which the skin pages reach the hall character and the overlay.
class HallCNManager : public engine::Component, public HallAccess {
public:
    static constexpr double kDecorationRepeat = 7.5; // s between the "jt" triggers
    static constexpr float kRatingGrow = 0.15f;      // s the rate-for-reward pop-up grows in

    static HallCNManager* Instance() { return instance_.get(); }
    bool WantsFrameSteps() const override { return false; }

    // shopshow.isShow: the shop page is the current page.
    bool shopShow = false;
    engine::Ref<engine::GameObject> ti; // the daily hint
    engine::Ref<UIMain> uimain;
    engine::Ref<LevelChoose> levelChoose;
    engine::Ref<RoleHall> roleHall;
    engine::Ref<WeaponMatChange> weaponMatChange;
    engine::Ref<engine::GameObject> weaponjiedian;
    engine::Ref<engine::GameObject> wxJiangli; // the rate-for-reward pop-up
    engine::Ref<LoadingAD> loadAD;
    engine::Ref<engine::Animator> jt1, jt2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdataAnim();

    // HallAccess
    void ClothMatChange(int index) override;
    void FaceMatChange(int index) override;
    engine::GameObject* GetWeaponjiedian() const override { return weaponjiedian.get(); }
    WeaponMatChange* GetWeaponMatChange() const override { return weaponMatChange.get(); }
    LoadingAD* GetLoadAD() const override { return loadAD.get(); }
    bool ShopIsShown() const override { return shopShow; }

private:
    static engine::Ref<HallCNManager> instance_;
};
