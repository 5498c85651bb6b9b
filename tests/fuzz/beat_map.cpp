// Beat maps: the reader, the layout generator over what it read, and the
// intro-cutting tool.
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/Random.h"
#include "foundation/ConfigCenter.h"
#include "songs/JsonLoad.h"
#include "songs/LayoutGenerator.h"
#include "songs/SubRhythmLen.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string text = fuzz::Text(data, size);
    try {
        // The result is dropped: what counts is that nothing but a runtime_error comes out.
        SubRhythmLen::ToJson(SubRhythmLen::Shift(text, 9120));
    } catch (const std::runtime_error&) {
        // Not a beat map: documented.
    }

    std::vector<Rhythm> map;
    try {
        map = JsonLoad::ParseENJsonToObj(text);
    } catch (const std::runtime_error&) {
        return 0;
    }
    // Infinite and NaN times are passed over, and with no positive time it stays 0.
    float last = 0;
    for (const Rhythm& r : map)
        if (std::isfinite(r.time)) last = std::max(last, r.time);

    ConfigCenter& config = *ConfigCenter::Instance();
    const LayoutSong songs[] = {{true, 0, "", 22.5f}, {false, 3, "superhard", 22.5f}, {false, 6, "hard", 22.5f}};
    for (const LayoutSong& song : songs) {
        // Seeded afresh for each song, so the layout of an input can be repeated whatever ran
        // before it.
        engine::Random::InitState(static_cast<std::uint32_t>(size));
        LayoutGenerator generator;
        generator.InitData(config, song);
        // A copy, because the generator changes the list and each song must start from the map as
        // read.
        std::vector<Rhythm> list = map;
        // The time passed is nine tenths of the last beat, rounded down: 15 gives 13.5 and so 13.
        const int stop = generator.CreatePosOld(list, std::floor(last * 0.9f));
        if (!generator.isPosOk || stop != static_cast<int>(list.size())) fuzz::Fail("layout stop index");
        for (const Rhythm& r : list)
            if (r.index < 0 || r.index >= generator.roadnum) fuzz::Fail("a beat item off the road");
    }
    return 0;
}
