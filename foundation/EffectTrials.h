#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// Small components for trying out effects in a scene; no player's scene
// needs them. The camera-shake trial, SVtest, lives with the shake in run/.

// Shakes its transform's scale for good: a fading 1 s shake, played forth
// and back without end.
class DoAnimTest : public engine::Component {
public:
    engine::Ref<engine::Transform> trans; // its own transform when unset

    void Start() override;
    void OnDestroy() override;

private:
    engine::tween::Tween shake_;
};

// Logs the width, height and depth of its mesh's bounds at its start, to
// measure a model.
class GetModelWid : public engine::Component {
public:
    void Start() override;
};

// Targets for animation events of a weapon's swing; they do nothing.
class AnimEvent : public engine::Component {
public:
    engine::Ref<engine::GameObject> weapon;

    void OnAnimCollOpen() {}
    void OnAnimCollClose() {}
};

// A marker for the post effect's trials; no behaviour.
class MobilePManager : public engine::Component {};
