#pragma once
#include <string>

// Names of the frame-rate user property and of its buckets; each value's
// name is the text sent.
enum class EnumUserData {
    less_than10 = 0,
    fps_10_20 = 1,
    fps_20_30 = 2,
    fps_30_40 = 3,
    fps_40_50 = 4,
    fps_50_60 = 5,
    More_than60 = 6,
    fps_scope = 7,
};

// The value's name; a number without a name is written as its decimal digits.
std::string EnumName(EnumUserData value);
