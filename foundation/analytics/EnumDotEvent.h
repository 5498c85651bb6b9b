#pragma once
#include <string>

// Analytics event names: each value's name is the text sent. The numbers have
// gaps (6, 22) that the back end never sees as names.
enum class EnumDotEvent {
    ue = 0,
    level = 1,
    obtain = 2,
    consume = 3,
    startAPP_loading = 4,
    game_play_loading = 5,
    shop = 7,
    home = 8,
    rating = 9,
    install = 10,
    AD_video_loading = 11,
    game_play = 12,
    revive = 13,
    game_result = 14,
    aa_download = 15,
    home_v2 = 16,
    shop_v2 = 17,
    install_v2 = 18,
    game_play_v2 = 19,
    revive_v2 = 20,
    game_result_v2 = 21,
    startAPP_loading_v2 = 23,
    game_play_loading_v2 = 24,
    obb_download_v2 = 25,
    AD_video_loading_v2 = 26,
    firebase_data = 27,
    rating_v2 = 28,
};

// The value's name; a number without a name is written as its decimal digits.
std::string EnumName(EnumDotEvent value);
