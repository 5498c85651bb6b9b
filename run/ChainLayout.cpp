/*
 * Finds the end that matches a chain's start and spreads the blocks evenly between them; a start
 * out of range, of another kind or without an end gives a layout of no blocks.
 */
#include "run/ChainLayout.h"

std::string ChainLayout::EndKeyOf(const std::string& startKey) {
    if (startKey == "startLong") return "endLong";
    if (startKey == "startLightLong") return "endLightLong";
    return "";
}

ChainLayout ChainLayout::Of(const std::vector<Rhythm>& list, int startIndex, int longCount) {
    ChainLayout c;
    if (startIndex < 0 || startIndex >= static_cast<int>(list.size()) || longCount <= 0) return c;
    const std::string endKey = EndKeyOf(list[static_cast<std::size_t>(startIndex)].pressKey);
    if (endKey.empty()) return c;
    for (int i = startIndex + 1; i < static_cast<int>(list.size()); ++i) {
        if (list[static_cast<std::size_t>(i)].pressKey == endKey) {
            c.endIndex = i;
            break;
        }
    }
    if (c.endIndex < 0) return c;
    c.dz = list[static_cast<std::size_t>(c.endIndex)].pos.z - list[static_cast<std::size_t>(startIndex)].pos.z;
    // A dz of 12 with longCount 4 gives 3 blocks and offZ 6, at 0, 6 and 12, so both ends carry a
    // block.
    c.count = static_cast<int>(c.dz) / longCount;
    if (c.count < 0) c.count = 0;
    c.offZ = c.count > 1 ? c.dz / static_cast<float>(c.count - 1) : 0.0f;
    return c;
}
