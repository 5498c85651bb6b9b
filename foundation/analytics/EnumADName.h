#pragma once
#include <string>

// Rewarded-advert placement names, sent as text.
enum class EnumADName {
    home = 0,
    shop = 1,
    game_play = 2,
    revive = 3,
    win = 4,
    lose = 5,
    install = 6,
};

std::string EnumName(EnumADName value);
