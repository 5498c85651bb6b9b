#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/BlockRule.h"
#include "songs/Rhythm.h"

class ConfigCenter;

// What the set-up needs to know about the song being loaded.
struct LayoutSong {
    bool isNewPlayer = false;
    int orderPosition = -1; // index of the song in the play order, -1 when absent
    std::string ex_level;   // "", "hard" or "superhard"
    float playerSpeed = 22.5f;
};

// The level layout generator: gives every beat item a lane, a world position
// and a look, turns some notes into sideways-moving blocks and places bombs
// between the notes. Every random draw goes through engine::Random, in a
// fixed order, so a seed (or a script of draws) fixes the level.
//
// The game loading scene owns one per scene: InitData at the start of every
// loading attempt, CreatePosOld once the audio and the beat map are in.
class LayoutGenerator {
public:
    // Note kinds of the bomb steps.
    static constexpr int kLight = 1;
    static constexpr int kHeavy = 2;

    // Fixed values.
    int SToMs = 1000;     // milliseconds per second
    int delayTime = 1000; // milliseconds the song starts after the run begins
    float advanceTime = 0.2f;
    int roadnum = 5;
    float roadWid = 6;
    float offX_Old = 1, offX = 1; // lane spacing
    float min_x_value_old = -2;   // x of lane 0
    float light_y = -0.47f;
    float heavy_y = 0.5f;
    float boom_y = 1;
    float long_y = 0, high_y = 0;
    float player_speed = 22.5f * 0.02f;
    float lrmoveTimeGap = 0; // least ms between a light note and the moving block after it

    // Working state.
    BlockRule gameNandu;
    NanduEnum nownandu = NanduEnum::Easy;
    bool hasLineMove = false;
    int lrCount = 0;
    int lineBlockCount = 0; // lives as long as the generator, not reset by InitData
    bool isNear = false;
    std::vector<Rhythm> addRhythms;
    bool isPosOk = false;

    // The set-up: chooses the rule, the moving-block count and the style
    // pairs. Writes config.blockStyles1/2, which the run reads as well.
    void InitData(ConfigCenter& config, const LayoutSong& song);

    // The layout, in place. Items past posEndTime (ms) are dropped; the bombs
    // are merged and the list sorted stably by time. Returns the stop index
    // for MusicCenter::stopIndex: the index of the first item past the end in
    // the laid-out list, that is its length. An empty list lays out as an
    // empty level. Sets isPosOk.
    int CreatePosOld(std::vector<Rhythm>& list, float posEndTime);

    // Steps of the two above, public so that tests can pin them down.
    BlockRule GetGameRule(const ConfigCenter& config, bool isNewPlayer, int position, const std::string& ex_level);
    bool GetHasLineMove(const ConfigCenter& config) const;
    int GetMoveCount(const ConfigCenter& config) const;
    void GetBoomAndBlockStyle(ConfigCenter& config, const std::string& ex_level);
    int GetOffsetIndex(float gap);
    int GetNewIndex(int previous, const std::string& key, float gap);
    int GetBooms(int kind) const;
    std::vector<int> GetBoomIdxs(int count, int lane, int kind) const;
    std::vector<int> GetBangX1(int lane, int kind) const;
    std::vector<int> GetBangX2(int lane, int kind) const;
    std::vector<int> GetBangX4(int lane) const;
    static std::vector<int> GetRandomChilds(const std::vector<int>& array, int start, int count);
    // Sorts stably by time in RhythmComparer's order, moving each item once.
    static void SortByTime(std::vector<Rhythm>& list);

private:
    float LaneX(int lane) const { return min_x_value_old + offX_Old * static_cast<float>(lane); }
    float PosZ(float time) const;
    // Which of the four bands of the bomb tables one draw falls into.
    int Band(float r) const;

    bool isNewPlayer_ = false;
    float absLineGap_ = 0.1f;
    std::array<BlockStyle, 2> blockStyles1_{};
    std::array<BlockStyle, 2> blockStyles2_{};
};
