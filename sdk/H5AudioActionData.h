#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Pelmo {

// Records of the mini-game audio bridge (not used by this channel).
struct H5AudioActionData {
    int ActionType = 0;
    nlohmann::json Param;
};

struct H5AudioPrepareData {
    std::string url;
    bool isLong = false;
};

struct H5AudioStrings {};

} // namespace Pelmo
