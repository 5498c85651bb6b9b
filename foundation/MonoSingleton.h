#pragma once
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/TypeName.h"

// Base of every manager that lives for the whole process. Instance finds the
// one T in the loaded scenes or creates it, and keeps it across scene loads.
// Once the cached T has been destroyed (at exit) Instance answers null instead
// of creating a new object while the process ends.
template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        State& s = state();
        if (s.quitting) {
            s.instance.Reset();
            return nullptr;
        }
        // Game code is single-threaded, but the creation step runs inside
        // Instance and may reach Instance again: the lock must allow that.
        std::lock_guard<std::recursive_mutex> lock(s.locker);
        if (!s.instance) {
            std::vector<T*> found = engine::FindObjectsOfType<T>();
            if (!found.empty()) s.instance = found.front();
            if (found.size() >= 2) {
                engine::Log::Error("不应该存在多个单例！");
                return s.instance.get();
            }
            if (found.empty()) {
                engine::GameObject* go = engine::GameObject::Create(FullTypeName<T>());
                T* created = go->AddComponent<T>();
                // The creation step may already have published and kept it.
                if (!s.instance) s.instance = created;
                go->hideFlags = 0;
                engine::GameObject::DontDestroyOnLoad(go);
            } else {
                engine::GameObject::DontDestroyOnLoad(s.instance->gameObject());
            }
        }
        T* t = s.instance.get();
        if (t) t->gameObject()->hideFlags = 0;
        return t;
    }

    // Read by clean-up code that must not revive a manager during exit.
    static bool bAppQuitting() { return state().quitting; }

    void Awake() override { state().quitting = false; }

    void OnDestroy() override {
        // Only the kept instance going away means the process is ending. A
        // duplicate, or a cached one that was never kept (two were found), is
        // only forgotten: it must not switch the manager off.
        State& s = state();
        // By id: Refs read null once the teardown has begun.
        if (s.instance.Id() == Id()) {
            if (gameObject()->scene() == engine::kPersistentScene) s.quitting = true;
            s.instance.Reset();
        }
    }

private:
    struct State {
        engine::Ref<T> instance;
        std::recursive_mutex locker;
        bool quitting = false;
        State() {
            engine::Engine::OnShutdown([this] {
                instance.Reset();
                quitting = false;
            });
        }
    };
    static State& state() {
        static State s;
        return s;
    }
};
