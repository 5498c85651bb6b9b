/*
 * Switches a component on and off and forwards its timed work to the Scheduler. Routines and named
 * calls are filed there under the component's Id(), which is how later stop, cancel and query
 * calls find them again.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/Scheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;


void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) {
        gameObject_->transform()->MarkTreeChanged();
        gameObject_->transform()->MarkChanged();
    }
    // The new flag is already stored, so a change made before Awake or on an inactive object is
    // kept, but no hook runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (World::Get().SetLive(this, enabled)) {
        if (enabled)
            SafeCall("OnEnable", [&] { OnEnable(); });
        else
            SafeCall("OnDisable", [&] { OnDisable(); });
    }
}

// Reads the stored live state, so enabled() can be true while this is false, as on an inactive
// object.
bool Component::isActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Like the object it belongs to, an inactive component runs no routine.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) return {};
    return Scheduler::Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Scheduler::Stop(handle); }
void Component::StopAllRoutines() { Scheduler::StopOwner(Id(), false); }

// Unlike StartRoutine, this makes no check for an active object; the 0 stands where
// InvokeRepeating passes its interval.
void Component::Invoke(const std::string& name, std::function<void()> fn, double delaySeconds) {
    Scheduler::Delay(Id(), std::move(fn), delaySeconds, Clock::Game, 0, name);
}

void Component::InvokeRepeating(const std::string& name, std::function<void()> fn, double delaySeconds,
                                double repeatSeconds) {
    Scheduler::Delay(Id(), std::move(fn), delaySeconds, Clock::Game, repeatSeconds, name);
}

void Component::CancelInvoke(const std::string& name) { Scheduler::CancelNamed(Id(), name); }

void Component::CancelInvoke() {
    Scheduler::CancelCalls(Id());
}

bool Component::IsInvoking(const std::string& name) const { return Scheduler::HasNamed(Id(), name); }

} // namespace engine
