#pragma once
#include <functional>
#include <string>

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
//   Start      once, before the first Update
//   FixedUpdate, Update, LateUpdate   every step while live
//   OnDestroy  when destroyed, if Awake ran
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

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

    // Whether the engine should call FixedUpdate/Update/LateUpdate at all;
    // components that only react to events say no and cost nothing per frame.
    virtual bool WantsFrameSteps() const { return true; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable ran without a matching OnDisable
};

} // namespace engine
