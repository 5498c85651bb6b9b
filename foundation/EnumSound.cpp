/*
 * Turns a sound value into its clip name by using the value as an index, so the table must keep
 * the order of the enum.
 */
#include "foundation/EnumSound.h"

#include <array>

namespace {
constexpr std::array<const char*, 17> kNames = {
    "attack",  "normalBtn", "award",     "boom",   "fail",    "funBtn",   "musicItemMove", "oneStar",  "shopAnim",
    "startBtn", "threeStar", "twoStar",  "uieffct", "win",    "leveltip", "litaward",      "bestAward",
};
} // namespace

std::string EnumName(EnumSound value) {
    int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(kNames.size())) return kNames[i];
    return std::to_string(i);
}
