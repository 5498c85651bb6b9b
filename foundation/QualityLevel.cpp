/*
 * Looks the name up by the enum's number, so kNames must keep the enum's order.
 */
#include "foundation/QualityLevel.h"

#include <array>

std::string EnumName(QualityLevel level) {
    static constexpr std::array<const char*, 4> kNames = {"Low", "Mid", "High", "Best"};
    const int i = static_cast<int>(level);
    if (i >= 0 && i < static_cast<int>(kNames.size())) return kNames[i];
    return std::to_string(i);
}
