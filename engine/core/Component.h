#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls the steps below;
// each runs inside an exception boundary.
//   Awake      once, when the object is first active (at once on AddComponent
//              for an active object; after the whole tree when a template or
//              scene is built)
//   OnEnable / OnDisable   when the component becomes live / stops being live
//   Start      once, at the first start step (frame step 3) after it first
//              became live, before its first FixedUpdate; in creation order
//   FixedUpdate, Update, LateUpdate   every step while live, in creation
//              order; only a class that overrides a step is on its list, so
//              a component that only reacts to events costs nothing per frame
//   OnDestroy  when destroyed, if Awake ran
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the object: frame steps reach their transform without a
    // second hop through memory (a transform goes only with its object).
    Transform* transform() const { return transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed routines that belong to this component and die with it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed and repeating calls by name, on game time.
    void Invoke(const std::string& name, std::function<void()> fn, double delaySeconds);
    void InvokeRepeating(const std::string& name, std::function<void()> fn, double delaySeconds,
                         double repeatSeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // False keeps the engine from calling FixedUpdate/Update/LateUpdate (asked
    // before each call). The steps a class does not override cost nothing:
    // only overriders are on a step's list.
    virtual bool WantsFrameSteps() const { return true; }

    // The steps a class overrides, as bits (FrameStepsOf).
    enum Step : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;     // OnEnable ran without a matching OnDisable
    bool tornDown_ = false; // its destruction steps have begun: never live again
    std::uint8_t steps_ = 0;
};

// The steps class T overrides. A step declared in T or in a base between it
// and Component counts, and so does one the class hides (private or
// overloaded): better a call too many than a step missed.
template <typename T>
constexpr std::uint8_t FrameStepsOf() {
    using Plain = void (Component::*)();
    auto overrides = [](auto member) { return !std::is_same_v<decltype(member), Plain>; };
    std::uint8_t steps = 0;
    if constexpr (!requires { &T::Start; }) steps |= Component::kStart;
    else if (overrides(&T::Start)) steps |= Component::kStart;
    if constexpr (!requires { &T::FixedUpdate; }) steps |= Component::kFixedUpdate;
    else if (overrides(&T::FixedUpdate)) steps |= Component::kFixedUpdate;
    if constexpr (!requires { &T::Update; }) steps |= Component::kUpdate;
    else if (overrides(&T::Update)) steps |= Component::kUpdate;
    if constexpr (!requires { &T::LateUpdate; }) steps |= Component::kLateUpdate;
    else if (overrides(&T::LateUpdate)) steps |= Component::kLateUpdate;
    return steps;
}

} // namespace engine
