#pragma once
#include <functional>

#include "cosmetics/HallAccess.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/LoadingAD.h"

namespace cosmeticstest {

// The hall as the skin pages see it, for scenes that hold only those pages:
// it records the dressing calls and answers with what the test set.
class FakeHall : public engine::Component, public HallAccess {
public:
    bool WantsFrameSteps() const override { return false; }

    std::function<void(int)> dress; // cloth and face previews
    engine::Ref<WeaponMatChange> models;
    engine::Ref<engine::GameObject> mount;
    engine::Ref<LoadingAD> overlay;
    bool shopShown = true;

    void Awake() override { Publish(this, this); }
    void OnDestroy() override { Unpublish(this); }

    void ClothMatChange(int index) override {
        if (dress) dress(index);
    }
    void FaceMatChange(int index) override {
        if (dress) dress(index);
    }
    engine::GameObject* GetWeaponjiedian() const override { return mount.get(); }
    WeaponMatChange* GetWeaponMatChange() const override { return models.get(); }
    LoadingAD* GetLoadAD() const override { return overlay.get(); }
    bool ShopIsShown() const override { return shopShown; }
};

} // namespace cosmeticstest
