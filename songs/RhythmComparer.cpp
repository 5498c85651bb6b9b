/*
 * Orders two beat items by time alone, so items at one time tie whatever their lane.
 */
#include "songs/RhythmComparer.h"

#include <cmath>

int RhythmComparer::Compare(const Rhythm& a, const Rhythm& b) {
    const bool an = std::isnan(a.time), bn = std::isnan(b.time);
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    if (a.time < b.time) return -1;
    if (a.time > b.time) return 1;
    return 0;
}
