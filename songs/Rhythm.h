#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "foundation/BlockRule.h"

// One beat item: when it falls and what kind of block stands for it; the
// layout generator adds its lane, look and spawn position.
class Rhythm {
public:
    float time = 0;       // milliseconds from the song's start
    std::string pressKey; // "light", "heavy", "lrmove", "startLong"...
    int index = 0;        // lane, 0 (left) to 4 (right)
    BlockStyle style = BlockStyle::blue_Block;
    glm::vec3 pos{0.0f};

    Rhythm() = default;
    // The generator's bombs.
    Rhythm(float time, std::string pressKey, int index, glm::vec3 pos, BlockStyle style)
        : time(time), pressKey(std::move(pressKey)), index(index), style(style), pos(pos) {}

    bool operator==(const Rhythm&) const = default;
};
