/*
 * Checks how beat maps are read from JSON, compared and shifted. Most tests pass text to
 * ParseENJsonToObj and compare the times and keys through ExpectBeats, with a LogCapture opened
 * before the parse so that its messages can be counted. The comparer and SubRhythmLen::Shift are
 * called directly, and the last test runs SubRhythmLen as a component whose output goes to a file.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "songs/JsonLoad.h"
#include "songs/RhythmComparer.h"
#include "songs/SubRhythmLen.h"
#include "tests/support/EngineTest.h"

namespace {
struct Beat {
    float time;
    std::string key;
};

std::vector<Beat> Beats(const std::vector<Rhythm>& list) {
    std::vector<Beat> out;
    for (const auto& r : list) out.push_back({r.time, r.pressKey});
    return out;
}

void ExpectBeats(const std::vector<Rhythm>& list, const std::vector<Beat>& expected) {
    auto got = Beats(list);
    // A size mismatch leaves this helper before the loop can index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].time, expected[i].time) << i;
        EXPECT_EQ(got[i].key, expected[i].key) << i;
    }
}
} // namespace

TEST(BeatMapTest, ReadsEveryKeyAndDropsTheInsideOfHeldChains) {
    // Times may be numbers or numeric strings, and unknown fields such as "extra" are ignored.
    const char* map = R"([
      {"time": 500, "pressKey": "light", "extra": true},
      {"time": "640.5", "pressKey": "heavy"},
      {"time": 800, "pressKey": "lrmove"},
      {"time": 900, "pressKey": "startLightLong"},
      {"time": 950, "pressKey": "light"},
      {"time": 1000, "pressKey": "endLightLong"},
      {"time": 1100, "pressKey": "startHigh"},
      {"time": 1200, "pressKey": "startLong"},
      {"time": 1250, "pressKey": "heavy"},
      {"time": 1300, "pressKey": "startLong"},
      {"time": 1350, "pressKey": "endLightLong"},
      {"time": 1400, "pressKey": "endLong"},
      {"time": 1500, "pressKey": "endHigh"},
      {"time": 1600, "pressKey": "bang"},
      {"time": 1700, "pressKey": "Light"},
      {"time": 1800, "pressKey": "endLong"}
    ])";
    engine::LogCapture log;
    auto list = JsonLoad::ParseENJsonToObj(map);
    // The startLong at 1200 opens a chain, so 1250, 1300 and 1350 are dropped, even though two of
    // them are start or end keys, until endLong at 1400. The light beat at 950 stays, since
    // startLightLong drops nothing. Unknown keys, "Light" with a capital and the unmatched endLong
    // at 1800 are kept too.
    ExpectBeats(list, {{500, "light"},        {640.5f, "heavy"},   {800, "lrmove"},   {900, "startLightLong"},
                       {950, "light"},        {1000, "endLightLong"}, {1100, "startHigh"}, {1200, "startLong"},
                       {1400, "endLong"},     {1500, "endHigh"},   {1600, "bang"},    {1700, "Light"},
                       {1800, "endLong"}});
    // The map text sets none of these fields, so each beat must carry the same defaults.
    for (const auto& r : list) {
        EXPECT_EQ(r.index, 0);
        EXPECT_EQ(r.style, BlockStyle::blue_Block);
        EXPECT_EQ(r.pos, glm::vec3(0.0f));
    }
    EXPECT_FALSE(log.Contains("has reve"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(BeatMapTest, EdgeCases) {
    engine::LogCapture log;
    EXPECT_TRUE(JsonLoad::ParseENJsonToObj("[]").empty());

    // The first beat is compared with 0; repeats are logged and kept.
    auto list = JsonLoad::ParseENJsonToObj(
        R"([{"time": 0, "pressKey": "light"}, {"time": "1234.5", "pressKey": "light"},
            {"time": 1234.5, "pressKey": "heavy"}])");
    ExpectBeats(list, {{0, "light"}, {1234.5f, "light"}, {1234.5f, "heavy"}});
    int reve = 0;
    for (const auto& e : log.Entries()) reve += e.text == "has reve";
    // One message is for the first beat, whose time equals the starting value 0, and one for the
    // third, since the string "1234.5" and the number 1234.5 give the same time.
    EXPECT_EQ(reve, 2);

    // The edge case of the chain rule, from the text of the rule.
    list = JsonLoad::ParseENJsonToObj(
        R"([{"time": 1000, "pressKey": "startLong"}, {"time": 1100, "pressKey": "light"},
            {"time": 1200, "pressKey": "startLong"}, {"time": 1300, "pressKey": "endLong"},
            {"time": 1400, "pressKey": "light"}])");
    // Chains do not nest: the startLong at 1200 is dropped like any inner beat, and the single
    // endLong at 1300 closes the chain. The beat at 1400 is therefore kept.
    ExpectBeats(list, {{1000, "startLong"}, {1300, "endLong"}, {1400, "light"}});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(BeatMapTest, AChainLeftOpenDropsTheRestWithAWarning) {
    engine::LogCapture log;
    auto list = JsonLoad::ParseENJsonToObj(
        R"([{"time": 100, "pressKey": "light"}, {"time": 2000, "pressKey": "startLong"},
            {"time": 2100, "pressKey": "light"}, {"time": 2200, "pressKey": "heavy"}])");
    // The opening startLong itself is kept. The one warning names its time, 2000, so the open
    // chain can be found in the map.
    ExpectBeats(list, {{100, "light"}, {2000, "startLong"}});
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2000"));
}

TEST(BeatMapTest, UnreadableMapsFail) {
    // One bad entry fails the whole map, even after a good one, so callers get no partial list. A
    // numeric string must be a number to its end, which rules out "12ms". The deeply nested array
    // must also end in an exception and not exhaust the stack.
    const std::vector<std::string> bad = {
        "",
        "not json",
        R"({"time": 1, "pressKey": "light"})",
        R"([{"time": 1, "pressKey": "light"}, 5])",
        R"([{"pressKey": "light"}])",
        R"([{"time": 1}])",
        R"([{"time": 1, "pressKey": 3}])",
        R"([{"time": "abc", "pressKey": "light"}])",
        R"([{"time": "12ms", "pressKey": "light"}])",
        R"([{"time": true, "pressKey": "light"}])",
        R"([{"time": null, "pressKey": "light"}])",
        // Beyond a float: the conversion would be undefined.
        R"([{"time": 1e300, "pressKey": "light"}])",
        R"([{"time": "-1e300", "pressKey": "light"}])",
        "[" + std::string(100000, '[') + std::string(100000, ']') + "]",
    };
    for (const auto& text : bad) EXPECT_THROW(JsonLoad::ParseENJsonToObj(text), std::runtime_error) << text;
}

TEST(BeatMapTest, ComparerPutsNotANumberFirst) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Rhythm a, b, n;
    a.time = 1;
    b.time = 2;
    n.time = nan;
    EXPECT_LT(RhythmComparer::Compare(a, b), 0);
    EXPECT_GT(RhythmComparer::Compare(b, a), 0);
    EXPECT_EQ(RhythmComparer::Compare(a, a), 0);
    // Comparisons with NaN using < or > are false, so a comparer built on them alone would call
    // NaN equal to every number and break the ordering a sort needs. Placing NaN before numbers
    // and equal to itself keeps the order consistent.
    EXPECT_LT(RhythmComparer::Compare(n, a), 0);
    EXPECT_GT(RhythmComparer::Compare(a, n), 0);
    EXPECT_EQ(RhythmComparer::Compare(n, n), 0);
}

// Times the tool's 32-bit record cannot hold are refused, not cast.
TEST(BeatMapTest, ShiftToolRefusesTimesOutsideTheIntRange) {
    struct Case {
        const char* time;
        int sublen;
        bool reads;
    };
    // The shift is subtracted from the time, and both the time and the result must fit. 4294967296
    // is 2^32, which would wrap to 0 if cut to 32 bits. 2147483647.9 still reads because its whole
    // part fits. 10000 fits, but 10000 + 2147483647 does not; with 9120 the result is 880.
    const Case cases[] = {
        {"1e10", 0, false},         {"-1e10", 0, false},       {"1e300", 0, false},
        {"4294967296", 0, false},   {"2147483647", 0, true},   {"2147483647.9", 0, true},
        {"10000", -2147483647, false}, {"10000", 9120, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const std::string text = std::string(R"([{"time": )") + c.time + R"(, "pressKey": "light"}])";
        if (c.reads)
            EXPECT_EQ(SubRhythmLen::Shift(text, c.sublen).size(), 1u);
        else
            EXPECT_THROW(SubRhythmLen::Shift(text, c.sublen), std::runtime_error);
    }
}

class BeatMapFilesTest : public testsupport::EngineTest {};

TEST_F(BeatMapFilesTest, ShiftToolAppendsTheShiftedTail) {
    // The second run shows that the tool appends to its file and does not replace it.
    for (int run = 0; run < 2; ++run) {
        auto* go = engine::GameObject::Create("shift");
        auto* tool = go->AddComponent<SubRhythmLen>();
        // The text is assigned before the first Step, so it is in place when the component's
        // frames run.
        tool->a = R"([{"time": 9909, "pressKey": "light"}, {"time": 9910, "pressKey": "heavy"},
                      {"time": "12000", "pressKey": "light"}])";
        Step(2);
        engine::Files::Flush();
        Step(1);
    }
    // The beat at 9909 is left out and 9910 is kept. Each kept time drops by 9120: 9910 becomes
    // 790, and the string "12000" becomes the number 2880. After two runs the file holds two
    // arrays back to back, which is not one JSON document.
    const std::string once = R"([{"time":790,"pressKey":"heavy"},{"time":2880,"pressKey":"light"}])";
    EXPECT_EQ(JsonLoad::ReadData("/SaveSubLenFile"), once + once);
    // A file that does not exist reads as empty text, not as an exception.
    EXPECT_EQ(JsonLoad::ReadData("/no-such-file"), "");
}
