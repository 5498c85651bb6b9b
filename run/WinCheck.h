#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"

class CameraWith;

// The finish object placed beyond the last beat: five bonus boards in a
// random order (children 1 to 5), 29 rows of coins in the 58 units before
// its origin, and the finish line that records the win and loads
// "GameResult".
class WinCheck : public engine::Component, public engine::ITriggerHandler {
public:
    bool WantsFrameSteps() const override { return false; }

    std::array<float, 5> winCoinBuff{1.0f, 1.5f, 2.0f, 2.5f, 5.0f};
    std::array<int, 5> Idxs{0, 1, 2, 3, 4};
    std::array<std::string, 5> buffbs{"Res/buff/1", "Res/buff/1.5", "Res/buff/2", "Res/buff/2.5", "Res/buff/5"};
    const engine::Prefab* coin = nullptr;
    glm::vec3 posnow{0.0f};
    std::array<float, 5> roadxs{};
    float rowWait = 0.4f, startWait = 3.0f;
    engine::Ref<CameraWith> cameraWith;
    bool isFinished = false;

    void OnEnable() override;
    void InitStart(const std::array<float, 5>& xs);
    void OnTriggerEnter(engine::Collider* other) override;

    // Sattolo's shuffle with the engine's generator: a random cyclic order.
    template <typename T, std::size_t N>
    static void Sattolo(std::array<T, N>& a);

private:
    engine::Routine CreateCoins();
};

#include "engine/core/Random.h"

template <typename T, std::size_t N>
void WinCheck::Sattolo(std::array<T, N>& a) {
    for (int i = static_cast<int>(N) - 1; i >= 1; --i) {
        int j = engine::Random::Range(0, i);
        std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
    }
}

// A bonus board: the first one the character touches multiplies the run's
// coins; the others are disarmed.
class CoinAddBS : public engine::Component, public engine::ITriggerHandler {
public:
    bool WantsFrameSteps() const override { return false; }
    float AddBuff = 1;
    std::string sprite;
    static inline bool isOk = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

// The trigger before the coin rows that fires the finish skill.
class WinSkillUse : public engine::Component, public engine::ITriggerHandler {
public:
    bool WantsFrameSteps() const override { return false; }
    bool used = false;
    void OnTriggerEnter(engine::Collider* other) override;
};
