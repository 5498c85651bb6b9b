/*
 * Turns a value into its text by position, so kNames must follow the enum's numbering: 2 gives
 * "fps_20_30", 8 gives "8".
 */
#include "foundation/EnumUserData.h"

#include <array>

std::string EnumName(EnumUserData value) {
    static constexpr std::array<const char*, 8> kNames = {"less_than10", "fps_10_20", "fps_20_30", "fps_30_40",
                                                          "fps_40_50",   "fps_50_60", "More_than60", "fps_scope"};
    const int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(kNames.size())) return kNames[i];
    return std::to_string(i);
}
