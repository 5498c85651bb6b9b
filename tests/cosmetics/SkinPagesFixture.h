#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cosmetics/CosmeticsContent.h"
#include "cosmetics/HallAccess.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/UnLockAnimPanel.h"
#include "cosmetics/WeaponMatChange.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "sdk/LoadingAD.h"
#include "sdk/SdkUiContent.h"
#include "tests/sdk/AdvertOverlay.h"
#include "tests/support/EngineTest.h"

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

// Scenes that hold the hall's skin pages over the packaged tables (eight
// items a kind: 0 "free", 1 "coin" (weapon 500), 2 "video" 1, 3 "play_num"
// (weapon 5), 4 "coin" (weapon 1200), 5 "video" 2, 6 "play_num" (weapon
// 15), 7 "coin" (weapon 2500)), with the hall's advert overlay answered by
// the stand-in host.
class SkinPagesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSdkUiContent();
        RegisterCosmeticsContent();
        engine::Host::Behaviour().videoFill = engine::HostBehaviour::Fill{engine::HostBehaviour::Fill::Mode::Ready, 0};
        engine::Host::Behaviour().videoSeconds = 0.5;
    }

    // From a scene's builder: the canvas with the overlay, eight weapon
    // models ("weaponModels") and the hall, whose dressing calls go to
    // `dressed`.
    FakeHall* BuildHall() {
        LoadingAD* overlay = testsupport::CanvasWithAdvertOverlay();
        engine::GameObject* models = engine::GameObject::Create("weaponModels");
        for (int i = 0; i < 8; ++i)
            engine::GameObject::Create("wp" + std::to_string(i), models->transform())->SetActive(false);
        auto* hall = engine::GameObject::Create("HallCNManager")->AddComponent<FakeHall>();
        hall->models = models->AddComponent<WeaponMatChange>();
        hall->overlay = overlay;
        hall->dress = [this](int i) { dressed.push_back(i); };
        return hall;
    }
    // Before loading a scene: no keys, the equipped items 0 and none tried
    // on, this play count and wallet.
    void Fresh(int playNum, int coins) {
        engine::Prefs::DeleteAll();
        for (SkinKind each : {SkinKind::Weapon, SkinKind::Cloth, SkinKind::Face}) {
            SkinOwnership::Equip(each, 0, false);
            SkinOwnership::SetTryOn(each, -1);
        }
        ConfigCenter::Instance()->SetPlay_num(playNum);
        CoinStarManager::Instance()->SetCoinNum(coins);
        dressed.clear();
    }
    // Lets the advert requested last play to its end (0.5 s of video).
    void Watch() {
        ASSERT_TRUE(StepUntil([this] { return engine::Host::CallCount("showVideo") > shown; }, 120));
        ++shown;
        Step(45);
    }
    static bool RevealOpen() { return UnLockAnimPanel::Instance()->cg->alpha > 0.0f; }
    static int Coins() { return CoinStarManager::Instance()->CoinNum(); }
    static bool Model(int i) {
        return engine::GameObject::Find("weaponModels")->transform()->GetChild(i)->gameObject()->activeSelf();
    }

    int shown = 0;
    std::vector<int> dressed;
};

} // namespace cosmeticstest
