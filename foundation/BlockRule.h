#pragma once
#include <string>

// Difficulty levels of the layout generator's tables.
enum class NanduEnum { Easy = 0, Hard = 1, Superhard = 2, AbsLine = 3 };

// The three block looks, then the four bomb looks.
enum class BlockStyle {
    blue_Block = 0,
    yellow_Block = 1,
    purple_Block = 2,
    normal_boom = 3,
    bucket_boom = 4,
    bone_boom = 5,
    fork_boom = 6,
};

// A difficulty preset of the level layout generator; copied whole.
struct BlockRule {
    std::string name;
    float small = 0, middle = 0, big = 0, moreBig = 0;
    int maxLine = 0;
    float boomP = 0;
    float nearBoomP = 0, middleBoomP = 0, farBoomP = 0;
    float lr_boomP = 0;
    int maxBoomNumLight = 0, maxBoomNumHeavy = 0;
    int boomCount = 0;

    BlockRule() = default;
    BlockRule(std::string name, int maxLine, int maxBoomNumLight, int maxBoomNumHeavy, int boomCount, float small,
              float middle, float big, float moreBig, float boomP, float nearBoomP, float middleBoomP, float farBoomP,
              float lr_boomP)
        : name(std::move(name)), small(small), middle(middle), big(big), moreBig(moreBig), maxLine(maxLine),
          boomP(boomP), nearBoomP(nearBoomP), middleBoomP(middleBoomP), farBoomP(farBoomP), lr_boomP(lr_boomP),
          maxBoomNumLight(maxBoomNumLight), maxBoomNumHeavy(maxBoomNumHeavy), boomCount(boomCount) {}
};
