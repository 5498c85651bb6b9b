/*
 * Looks names up by enum value, so kNames must follow the enum's numbering; a value outside it,
 * such as 7, becomes "7".
 */
#include "foundation/analytics/EnumADName.h"

#include <array>

namespace {
constexpr std::array<const char*, 7> kNames = {"home", "shop", "game_play", "revive", "win", "lose", "install"};
} // namespace

std::string EnumName(EnumADName value) {
    int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(kNames.size())) return kNames[i];
    return std::to_string(i);
}
