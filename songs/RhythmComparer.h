#pragma once
#include "songs/Rhythm.h"

// Orders beat items by time, in the float total order: a time that is not a
// number sorts before every other.
class RhythmComparer {
public:
    // Negative, zero or positive as a's time is less than, equal to or
    // greater than b's.
    static int Compare(const Rhythm& a, const Rhythm& b);
    // For the standard sorts.
    bool operator()(const Rhythm& a, const Rhythm& b) const { return Compare(a, b) < 0; }
};
