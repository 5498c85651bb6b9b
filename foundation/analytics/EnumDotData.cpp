/*
 * Turns an EnumDotData value into text by using its number as a position in a fixed name table,
 * with the number's own decimal digits as the fallback. The table is private to this file, so its
 * order has to follow the numbering of the enum.
 */
#include "foundation/analytics/EnumDotData.h"

#include <array>

namespace {
// Indexed by value; an empty entry is a gap in the numbering.
constexpr std::array<const char*, 105> kNames = {
    "首页", // 0
    "皮肤",
    "设置",
    "关卡",
    "复活",
    "胜利",
    "失败",
    "金币不足",
    "奖励新歌曲",
    "启动游戏加载",
    "进入关卡加载", // 10
    "搜索",
    "倒计时结束",
    "开始游戏",
    "重新挑战",
    "广告解锁歌曲",
    "金币解锁歌曲",
    "使用皮肤",
    "广告解锁皮肤",
    "关闭",
    "广告复活", // 20
    "返回",
    "视频获得生命",
    "开始",
    "金币",
    "歌曲解锁",
    "车辆解锁",
    "首帧",
    "尾帧",
    "加载错误",
    "error_musicFail", // 30
    "error_JsonFail",
    "rc_musiclist",
    "rc_musiclist_v133",
    "seat",
    "rating_click",
    "view_show",
    "shop_click",
    "install_click",
    "",
    "search_click", // 40
    "headtype_click",
    "clothestype_click",
    "weapontype_click",
    "reward_ad",
    "coins",
    "free_play",
    "",
    "home_click",
    "headtype",
    "clothestype", // 50
    "weapontype",
    "",
    "on",
    "off",
    "rate_click",
    "back_click",
    "skin_click",
    "life_add2_click",
    "pause_click",
    "level_seat", // 60
    "reward_start",
    "reward_end",
    "review_adclick",
    "",
    "cancel",
    "timeover",
    "win",
    "lose",
    "show_next_ad",
    "show_next_free", // 70
    "playnext_click",
    "playnext_adclick",
    "playmusiclist_adclick",
    "playmusiclist_coinsclick",
    "playmusiclist_click",
    "return_click",
    "",
    "",
    "",
    "close", // 80
    "fast",
    "end",
    "loading_failed",
    "game_play",
    "home",
    "game_root",
    "game_result",
    "startAPP_loading",
    "game_play_loading",
    "N", // 90
    "Y",
    "loading_start",
    "loading_ture",
    "loading_false",
    "loading_time",
    "best",
    "high",
    "middle",
    "low",
    "use_click", // 100
    "qbtr_list_",
    "qbtr_list_default",
    "level_time",
    "music_time",
};
} // namespace

// The array size is fixed at 105 and has to match the number of entries: a shorter list would
// leave null pointers at the end, which the test of the first character would read through. For
// example, 30 gives "error_musicFail", while 105 is past the end and gives "105".
std::string EnumName(EnumDotData value) {
    int i = static_cast<int>(value);
    // The range tests come first because they guard both reads of kNames[i].
    if (i >= 0 && i < static_cast<int>(kNames.size()) && kNames[i][0] != '\0') return kNames[i];
    return std::to_string(i);
}
