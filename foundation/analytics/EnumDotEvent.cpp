/*
 * Maps an EnumDotEvent number to its event name through a position table, falling back to decimal
 * digits.
 */
#include "foundation/analytics/EnumDotEvent.h"

#include <array>

namespace {
// Indexed by value; an empty entry is a gap in the numbering.
constexpr std::array<const char*, 29> kNames = {
    "ue", "level", "obtain", "consume", "startAPP_loading", "game_play_loading", "", "shop", "home", "rating",
    "install", "AD_video_loading", "game_play", "revive", "game_result", "aa_download", "home_v2", "shop_v2",
    "install_v2", "game_play_v2", "revive_v2", "game_result_v2", "", "startAPP_loading_v2", "game_play_loading_v2",
    "obb_download_v2", "AD_video_loading_v2", "firebase_data", "rating_v2",
};
} // namespace

// Inserting a name mid-table would shift the later ones: 28 gives "rating_v2", 29 is out of range
// and gives "29".
std::string EnumName(EnumDotEvent value) {
    int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(kNames.size()) && kNames[i][0] != '\0') return kNames[i];
    return std::to_string(i);
}
