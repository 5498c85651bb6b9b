#pragma once
#include <string>

// The effect sounds: a value's name is the name of its clip.
enum class EnumSound {
    attack = 0,
    normalBtn,
    award,
    boom,
    fail,
    funBtn,
    musicItemMove,
    oneStar,
    shopAnim,
    startBtn,
    threeStar,
    twoStar,
    uieffct,
    win,
    leveltip,
    litaward,
    bestAward = 16,
};

// The value's name; a number without a name is written as its decimal digits.
std::string EnumName(EnumSound value);
