#pragma once
#include <string>
#include <vector>

#include "songs/Rhythm.h"

// The one rule by which chains of blocks (held notes) are paired and laid
// out, shared by the spawner and the count of possible hits so that the two
// always agree.
struct ChainLayout {
    int count = 0;     // blocks in the chain
    float offZ = 0;    // z between two blocks
    float dz = 0;      // length of the chain
    int endIndex = -1; // index of the end item, -1 when the start is unpaired

    // The end key of a chain start key ("endLong" for "startLong",
    // "endLightLong" for "startLightLong"), or "" for any other key.
    static std::string EndKeyOf(const std::string& startKey);
    // A start pairs with the first end of its kind after it, so nested
    // starts share that end. An unpaired start lays out no block. A chain of
    // one block has it at the start, no offset.
    static ChainLayout Of(const std::vector<Rhythm>& list, int startIndex, int longCount);
};
