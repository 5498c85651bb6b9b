#pragma once
#include <any>

#include <glm/glm.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/IAREvent.h"

// One coin of the finish stretch: its trigger arms once the character is
// within 40 of it; touched by the character it counts, pops the coin
// counter and sends an icon hopping to the counter.
class CoinGameBox : public engine::Component, public engine::ITriggerHandler, public IAREvent {
public:
    bool WantsFrameSteps() const override { return false; }

    static constexpr const char* kIconPoolName = "point1(Clone)";
    static constexpr float kArmDistance = 40.0f;
    // The icon's offset from the coin's screen point (the canvas layout's).
    static constexpr float kIconOffset = 160.0f;

    engine::Ref<engine::BoxCollider> coinbox;
    engine::Ref<engine::ui::RectTransform> coin; // the counter
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::GameObject> UIcamera;
    const engine::Prefab* poin = nullptr; // the flying icon
    engine::Ref<engine::ParticleSystem> particles;
    glm::vec2 localPoint{0.0f};
    bool taken = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnZChange(const std::any& z);

private:
    void FlyIcon();
    float ownZ_ = 0;
    bool hasZ_ = false;
};
