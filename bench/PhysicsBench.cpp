// The contact pass over a road full of block triggers and one moving runner.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

// count triggers spread over length units of road, three lanes.
void RoadPass(benchmark::State& state, float length) {
    engine::Engine::Init(engine::EngineOptions{});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("block" + std::to_string(i));
        go->transform()->SetLocalPosition({static_cast<float>(i % 3 - 1) * 2.0f, 0.5f, length * i / count});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1.5f, 1.0f, 1.0f});
    }
    auto* runner = engine::GameObject::Create("Player");
    runner->AddComponent<engine::Rigidbody>();
    auto* body = runner->AddComponent<engine::BoxCollider>();
    body->SetCenter({0, 2, 0});
    body->SetSize({2, 4, 1.5f});

    float z = 0;
    for (auto _ : state) {
        z += 0.45f; // one fixed step at the default speed
        if (z > length) z = 0;
        { glm::vec3 v = runner->transform()->localPosition(); v.z = z; runner->transform()->SetLocalPosition(v); }
        engine::Physics::Simulate();
        benchmark::DoNotOptimize(engine::Physics::ContactCount());
    }
    engine::Engine::Shutdown();
}

// n blocks at the density of a road (one every 2.25 units), so the runner
// meets the same few whatever n is.
void BM_ContactPassScaling(benchmark::State& state) { RoadPass(state, 2.25f * state.range(0)); }

// Every block moves every step (sideways blocks): all of them are redone.
void BM_ContactPassAllMoving(benchmark::State& state) {
    engine::Engine::Init(engine::EngineOptions{});
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> blocks;
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("block" + std::to_string(i));
        go->transform()->SetLocalPosition({static_cast<float>(i % 3 - 1) * 2.0f, 0.5f, 2.25f * i});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1.5f, 1.0f, 1.0f});
        blocks.push_back(go->transform());
    }
    auto* runner = engine::GameObject::Create("Player");
    runner->AddComponent<engine::Rigidbody>();
    runner->AddComponent<engine::BoxCollider>()->SetSize({2, 4, 1.5f});
    float x = 0;
    for (auto _ : state) {
        x = x > 2 ? -2 : x + 0.1f;
        for (engine::Transform* t : blocks) { glm::vec3 v = t->localPosition(); v.x = x; t->SetLocalPosition(v); }
        engine::Physics::Simulate();
        benchmark::DoNotOptimize(engine::Physics::ContactCount());
    }
    engine::Engine::Shutdown();
}

// A whole song's blocks laid out at once over 4500 units.
void BM_ContactPassLongRoad(benchmark::State& state) { RoadPass(state, 4500.0f); }
// Only what is live around the runner: blocks within the 60-unit spawn window.
void BM_ContactPassSpawnWindow(benchmark::State& state) { RoadPass(state, 60.0f); }

} // namespace

BENCHMARK(BM_ContactPassScaling)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_ContactPassAllMoving)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(BM_ContactPassLongRoad)->Arg(500)->Arg(2000);
BENCHMARK(BM_ContactPassSpawnWindow)->Arg(50)->Arg(200);
