#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"

// The small triggers of the road.

// Ends the skill at once when the character reaches it.
class smallPlayerBox : public engine::Component, public engine::ITriggerHandler {
public:
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;
};

// The start and the end of a high passage: a hook for the scenery, then gone.
class StartHighCollider : public engine::Component, public engine::ITriggerHandler {
public:
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;
};

class EndHighCollider : public engine::Component, public engine::ITriggerHandler {
public:
    bool WantsFrameSteps() const override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;
};

// Plays its own sound when the character passes, with the hit effects on.
class EffectPlay : public engine::Component, public engine::ITriggerHandler {
public:
    bool WantsFrameSteps() const override { return false; }
    engine::Ref<engine::AudioSource> source;
    void OnTriggerEnter(engine::Collider* other) override;
};
