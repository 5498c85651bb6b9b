#pragma once
#include <any>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/IAREvent.h"

// The hearts bar of a run: one heart per PlayerCenter::hp, the oldest lost
// first with its loss animation, and a flash over the screen on each loss.
class HPPar : public engine::Component, public IAREvent {
public:
    bool WantsFrameSteps() const override { return false; }

    static constexpr const char* kLossTrigger = "hpSub";

    int hp = 0;
    const engine::Prefab* hpPrefab = nullptr; // one heart with an animator
    std::vector<engine::Ref<engine::Animator>> hpAnims;
    engine::Ref<engine::ui::Image> guang; // the flash

    void Awake() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void InitData();
    void Init(const std::any& change);

private:
    void AddHeart();
};
