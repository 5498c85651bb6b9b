#pragma once
#include <any>
#include <array>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/BlockRule.h"
#include "foundation/IAREvent.h"
#include "songs/Rhythm.h"

class HPPar;

// The spawner of the "Game" scene. On every ZChange it puts at most one beat
// item of the laid-out list on the road, once the character is within
// DisPlayer of it: blocks drop in, sideways blocks start off their lane,
// chains are laid one block at a time, bombs appear beside long chains. It
// also places the finish, prefetches the next song and starts the music.
class GameMain : public engine::Component, public IAREvent {
public:
    static GameMain* Instance() { return instance_.get(); }
    bool WantsFrameSteps() const override { return false; }

    const engine::Prefab* lightBlock = nullptr;
    const engine::Prefab* heavyBlock = nullptr;
    const engine::Prefab* bang = nullptr;
    const engine::Prefab* starthigh = nullptr;
    const engine::Prefab* endhigh = nullptr;
    const engine::Prefab* lrmoveblock = nullptr;
    const engine::Prefab* winChcek = nullptr;
    engine::Ref<engine::GameObject> blockParent;
    engine::Ref<HPPar> hpPar;

    std::vector<Rhythm> list;
    int IdxObj = 0;
    bool isDataOk = false;
    float playerz = 0;
    float DisPlayer = 60;
    float delayTime = 1000;
    float advanceTime = 0.1f;
    float player_speed = 0.45f;
    float roadLenght = 6;
    int roadnum = 5;
    std::array<float, 5> roadX{};
    float BlockGapX = 0;
    float min_x_value_old = -2, offX_Old = 1;
    int clipInListIdx = -1;
    bool CreateBoomLong = false;
    engine::Ref<engine::GameObject> winObject; // the placed finish

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void DataInit();
    void CreateWinc();
    void BlockPos(const std::any& z);
    void StartFun();
    int GetPosEnd(int idx) const;
    int GetPosLightEnd(int idx) const;
    void SetLongBangPos(engine::Transform* bomb, float z, int lane);
    void SetLightLongBangPos(engine::Transform* bomb, float z, int lane);

    // The start x of a sideways block in lane x, and its direction.
    static float LRStartX(float laneX, float gap, float& direction);
    // The x of a chain's bomb for the chain's lane (draws for lane 2).
    float LongBangX(int lane);
    // The bomb look that goes with a chain's block style.
    static BlockStyle LongBangStyle(BlockStyle blockStyle);

private:
    engine::Routine PlayBgm();
    engine::Routine Chain(int startIndex, bool heavy);
    engine::GameObject* Take(const char* poolName, const engine::Prefab* prefab);
    void Spawn(const Rhythm& item);
    static engine::Ref<GameMain> instance_;
};
