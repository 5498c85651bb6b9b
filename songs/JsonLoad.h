#pragma once
#include <string>
#include <vector>

#include "foundation/MonoSingleton.h"
#include "songs/Rhythm.h"

// Reads beat maps into beat items. Keeps nothing between calls.
class JsonLoad : public MonoSingleton<JsonLoad> {
public:
    bool WantsFrameSteps() const override { return false; }

    // A beat map is a JSON array of objects with "time" (milliseconds, a
    // number or a text holding one) and "pressKey". Items keep the map's
    // order; everything between a "startLong" and the next "endLong" is
    // dropped. A repeated time logs "has reve"; a chain still open at the end
    // logs a warning. Throws std::runtime_error for a root that is not an
    // array, an element that is not an object or lacks either member, or a
    // time that is not a number: no list is delivered then.
    static std::vector<Rhythm> ParseENJsonToObj(const std::string& text);

    // The whole file at the persistent data folder followed by the path
    // (which begins with "/"); "" when it cannot be read.
    static std::string ReadData(const std::string& relativePath);
};
