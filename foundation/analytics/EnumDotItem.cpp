/*
 * Maps an EnumDotItem number to its name through a position table; numbers outside the table come
 * back as decimal digits.
 */
#include "foundation/analytics/EnumDotItem.h"

#include <array>

namespace {
constexpr std::array<const char*, 50> kNames = {
    "view_show", "view_state", "button", "level_id", "level_name", "level_time", "default_level_time",
    "level_fps", "level_seat", "level_status", "name", "num", "scence", "typename", "loading_time", "fps_scope",
    "level_expend", "rc_musiclist", "music_name", "next_state", "action", "play_btn_click", "sort_show",
    "head_use_click", "clothes_use_click", "weapon_use_click", "head_unlock_adclick", "clothes_unlock_adclick",
    "weapon_unlock_adclick", "sensitivity_switch", "vibrate_switch", "sound_switch", "hitting_switch",
    "scene_shaking_switch", "language_switch", "rate_action", "miss_prob", "finish_time", "finish_scene",
    "rewardad_loading", "use_newmusic_order", "use_next_state", "music_fps", "game_performance",
    "music_expend_unlock", "music_expend_played", "music_expend_done", "music_expend_undone",
    "rc_musiclist_v133", "music_number",
};
} // namespace

// There is no test for an empty entry here, since each of the 50 positions has a name; a gap added
// as an empty string would be returned as it is. 49 gives "music_number", 50 gives "50".
std::string EnumName(EnumDotItem value) {
    int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(kNames.size())) return kNames[i];
    return std::to_string(i);
}
