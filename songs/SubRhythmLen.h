#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "songs/JsonLenSub.h"

// A data-preparation tool: cuts the intro off a beat map. At its start it
// keeps the beats of `a` at 9910 ms or later, moves them `sublen` earlier and
// appends the result as a JSON array to "/SaveSubLenFile" in the persistent
// data folder.
class SubRhythmLen : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Start() override;

    std::string a; // the beat map text
    int sublen = 9120;

    static constexpr int kFirstKept = 9910;

    // The shifted beats of a beat map text; throws std::runtime_error for
    // text that is not a beat map.
    static std::vector<JsonLenSub> Shift(const std::string& text, int sublen);
    static std::string ToJson(const std::vector<JsonLenSub>& beats);
};
