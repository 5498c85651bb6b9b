#pragma once
#include <string>

#include "cosmetics/SkinRow.h"

// The bonus figures the cards and bonus panels write.
class SkinBonus {
public:
    // Plain decimal form with at most 7 significant digits, no decimal point
    // when whole, no trailing zeros: 105, 112.5, 3, and 2.4 for the float
    // difference 12.5 - 10.1 (which is 2.3999996 in float).
    static std::string Number(double value);

    // The card's bonus text: "+" AddNum "%" for weapons and cloths, "+"
    // AddNum for faces.
    static std::string CardText(const SkinRow& row);

    // A bonus panel's total for the kind with this bonus: hearts addHP +
    // bonus as an integer, score addScore + bonus and coins addCoin + bonus,
    // each followed by "%".
    static std::string TotalText(SkinKind kind, float bonus);

    // The previewed item against the equipped one, d = previewed - equipped:
    // 0: no text and no arrow; above 0: "+" d with the up arrow; below 0: d
    // with its sign and the down arrow ("%" after d for weapons and cloths).
    struct Difference {
        std::string text;
        bool up = false;
        bool down = false;
    };
    static Difference Diff(SkinKind kind, float previewed, float equipped);

    // The bonus of the kind's equipped item, and of its previewed item while
    // one is previewed (the equipped one's otherwise), from PlayerCenter.
    static float EquippedBonus(SkinKind kind);
    static float ShownBonus(SkinKind kind);
};
