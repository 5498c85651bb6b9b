#pragma once
#include <string>

#include "foundation/TextBlank.h"

// The one reading of a song's level label, shared by the warning before the
// start page and the start page itself: a blank label has no warning and
// the start page opens at once; any other label makes the start page wait
// for EventEnum::OpenInit, which the warning sends.
namespace LevelTip {
enum class Kind { None, Hard, Superhard, Other };
inline Kind Of(const std::string& exLevel) {
    if (IsBlankText(exLevel)) return Kind::None;
    if (exLevel == "hard") return Kind::Hard;
    if (exLevel == "superhard") return Kind::Superhard;
    return Kind::Other;
}
// The start page opens on OpenInit from the warning instead of at once.
inline bool StartPageWaits(const std::string& exLevel) { return Of(exLevel) != Kind::None; }
} // namespace LevelTip
