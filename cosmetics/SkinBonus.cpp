/*
 * Turns bonus figures into the strings that cards and panels show. Amounts come from the caller or
 * from PlayerCenter, and everything but the heart total is laid out by Number, so the figures
 * share one format. Nothing is cached: player values are read again at each call, with fixed
 * defaults when there is no player.
 */
#include "cosmetics/SkinBonus.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/PlayerCenter.h"

std::string SkinBonus::Number(double value) {
    if (!std::isfinite(value)) return "0";
    // Seven significant digits from printf's rounding, then laid out in
    // plain decimal form (never an exponent).
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", value);
    const std::string text = buffer;
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::string digits;
    digits += text[start];
    // Steps over the decimal point: 112.5 prints as 1.125000e+02, which gives digits 1125000 and
    // exponent 2, so three digits stand before the point and the trailing zeros go later.
    digits += text.substr(start + 2, 6);
    const int exponent = std::atoi(text.c_str() + text.find('e') + 1);

    std::string whole, fraction;
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0) {
        whole = "0";
        // For 0.05 the exponent is -2 and point is -1, so one zero goes ahead of the digits.
        fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        // 12345678 rounds to digits 1234568 with point 8, so one zero of padding makes 12345680.
        whole = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(point));
        fraction = digits.substr(static_cast<std::size_t>(point));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string out = whole;
    if (!fraction.empty()) out += "." + fraction;
    // Negative zero is written as plain 0.
    if (negative && out != "0") out = "-" + out;
    return out;
}

std::string SkinBonus::CardText(const SkinRow& row) {
    std::string text = "+" + Number(row.AddNum);
    if (row.kind != SkinKind::Face) text += "%";
    return text;
}

std::string SkinBonus::TotalText(SkinKind kind, float bonus) {
    PlayerCenter* player = PlayerCenter::Instance();
    switch (kind) {
    // The cast drops any fraction of the bonus, as hearts are whole.
    case SkinKind::Face: return std::to_string((player ? player->addHP : 2) + static_cast<int>(bonus));
    case SkinKind::Weapon: return Number((player ? player->addScore : 100.0f) + bonus) + "%";
    case SkinKind::Cloth: return Number((player ? player->addCoin : 100.0f) + bonus) + "%";
    }
    return "";
}

SkinBonus::Difference SkinBonus::Diff(SkinKind kind, float previewed, float equipped) {
    Difference diff;
    const float d = previewed - equipped;
    if (d == 0.0f) return diff;
    diff.up = d > 0.0f;
    diff.down = !diff.up;
    // Number writes the minus sign itself, so only a gain needs its sign added.
    diff.text = (diff.up ? "+" : "") + Number(d);
    if (kind != SkinKind::Face) diff.text += "%";
    return diff;
}

float SkinBonus::EquippedBonus(SkinKind kind) {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return 0.0f;
    switch (kind) {
    case SkinKind::Weapon: return player->AddScoreBuff();
    case SkinKind::Cloth: return player->AddCoinBuff();
    case SkinKind::Face: return static_cast<float>(player->AddHPBuff());
    }
    return 0.0f;
}

// A chosen index of -1 means nothing is previewed and the equipped bonus counts; 0 is a real item.
float SkinBonus::ShownBonus(SkinKind kind) {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return 0.0f;
    switch (kind) {
    case SkinKind::Weapon: return player->chooseWpIdx == -1 ? player->AddScoreBuff() : player->ChooseAddScoreBuff();
    case SkinKind::Cloth: return player->chooseCtIdx == -1 ? player->AddCoinBuff() : player->ChooseAddCoinBuff();
    case SkinKind::Face:
        return static_cast<float>(player->chooseFcIdx == -1 ? player->AddHPBuff() : player->ChooseAddHPBuff());
    }
    return 0.0f;
}
