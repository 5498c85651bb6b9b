// The world's share of a frame: the frame steps of n objects, and the idle
// frame of a scene whose components only react to events.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Moves its object a little every frame, as the run's blocks do.
struct Mover : engine::Component {
    float speed = 1.0f;
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() - glm::vec3(0.0f, 0.0f, speed * 0.016f)); }
};

// Reacts to events only: no frame step.
struct Listener : engine::Component {
    int heard = 0;
    void OnEnable() override { ++heard; }
};

// n objects, each with a mover and a listener, under ten parents.
void BM_Frame(benchmark::State& state) {
    engine::Engine::Init(engine::EngineOptions{});
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> parents;
    for (int i = 0; i < 10; ++i) parents.push_back(engine::GameObject::Create("lane" + std::to_string(i)));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("block", parents[i % 10]->transform());
        go->AddComponent<Mover>();
        go->AddComponent<Listener>();
    }
    engine::Engine::Frame(); // starts
    for (auto _ : state) engine::Engine::Frame();
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// n event-only components and nothing that steps: the frame should cost
// the same whatever n is.
void BM_IdleFrame(benchmark::State& state) {
    engine::Engine::Init(engine::EngineOptions{});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("listener")->AddComponent<Listener>();
    engine::Engine::Frame();
    for (auto _ : state) engine::Engine::Frame();
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_IdleFrame)->Arg(100)->Arg(1000)->Arg(10000);

// n stepping objects while ten are made and ten destroyed every frame, as a
// pool-less spawner would: joining and leaving the step lists stays cheap.
void BM_FrameWithChurn(benchmark::State& state) {
    engine::Engine::Init(engine::EngineOptions{});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("block")->AddComponent<Mover>();
    std::vector<engine::GameObject*> spawned;
    for (auto _ : state) {
        for (auto* go : spawned) engine::Object::Destroy(go);
        spawned.clear();
        for (int i = 0; i < 10; ++i) {
            auto* go = engine::GameObject::Create("spawned");
            go->AddComponent<Mover>();
            spawned.push_back(go);
        }
        engine::Engine::Frame();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameWithChurn)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
