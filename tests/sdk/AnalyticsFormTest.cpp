/*
 * Pins the exact JSON text of analytics events, from the names that go in to the line that comes
 * out. EnumName turns enum values into names, ReportDataCreator puts names and values into an
 * object with eventName, data and level, and ShuShu picks the channel overload that fits the
 * value's type. The recording channel formats through a real creator, so its test covers routing
 * and formatting together. Whole strings are compared, which makes field order, number digits and
 * escaping part of the contract.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/analytics/EnumADName.h"
#include "foundation/analytics/EnumDotData.h"
#include "foundation/analytics/EnumDotEvent.h"
#include "foundation/analytics/EnumDotItem.h"
#include "sdk/KVItems.h"
#include "sdk/ReportDataCreator.h"
#include "sdk/ShuShu.h"

using Pelmo::DotValues;
using Pelmo::EventLevel;
using Pelmo::ReportDataCreator;

namespace {

struct NameCase {
    int value;
    const char* name;
};

// The cases sit on both sides of the gaps: in the first table 5 and 7 have names while 6 between
// them comes out as "6". A negative number takes the same path, so -1 gives "-1". Inserting an
// enumerator without an explicit number would shift the ones after it and fail here.
TEST(AnalyticsVocabulary, NameTablesKeepTheirNumbersAndGaps) {
    // A gap in the numbering is written as the number itself.
    for (auto c : std::vector<NameCase>{{0, "ue"}, {5, "game_play_loading"}, {6, "6"}, {7, "shop"}, {8, "home"},
                                        {14, "game_result"}, {15, "aa_download"}, {21, "game_result_v2"},
                                        {22, "22"}, {23, "startAPP_loading_v2"}, {26, "AD_video_loading_v2"},
                                        {28, "rating_v2"}, {29, "29"}, {-1, "-1"}})
        EXPECT_EQ(EnumName(static_cast<EnumDotEvent>(c.value)), c.name) << c.value;

    for (auto c : std::vector<NameCase>{{0, "view_show"}, {9, "level_status"}, {13, "typename"},
                                        {16, "level_expend"}, {39, "rewardad_loading"}, {48, "rc_musiclist_v133"},
                                        {49, "music_number"}, {50, "50"}})
        EXPECT_EQ(EnumName(static_cast<EnumDotItem>(c.value)), c.name) << c.value;

    for (auto c : std::vector<NameCase>{{0, "首页"}, {3, "关卡"}, {29, "加载错误"}, {30, "error_musicFail"},
                                        {38, "install_click"}, {39, "39"}, {40, "search_click"}, {47, "47"},
                                        {48, "home_click"}, {52, "52"}, {53, "on"}, {64, "64"}, {65, "cancel"},
                                        {67, "win"}, {68, "lose"}, {76, "return_click"}, {77, "77"}, {79, "79"},
                                        {80, "close"}, {92, "loading_start"}, {93, "loading_ture"},
                                        {94, "loading_false"}, {104, "music_time"}, {105, "105"}})
        EXPECT_EQ(EnumName(static_cast<EnumDotData>(c.value)), c.name) << c.value;

    for (auto c : std::vector<NameCase>{{0, "home"}, {1, "shop"}, {2, "game_play"}, {3, "revive"}, {4, "win"},
                                        {5, "lose"}, {6, "install"}})
        EXPECT_EQ(EnumName(static_cast<EnumADName>(c.value)), c.name) << c.value;

    // The run's result code is the same number as the label.
    EXPECT_EQ(static_cast<int>(EnumDotData::win), 67);
    EXPECT_EQ(static_cast<int>(EnumDotData::lose), 68);
}

TEST(AnalyticsForm, SingleFieldFormsHaveTheirExactText) {
    ReportDataCreator c;
    EXPECT_EQ(c.CreateReportJson("AD_video_loading_v2", "rewardad_loading", std::string("loading_start"),
                                 EventLevel::Level_10),
              R"({"eventName":"AD_video_loading_v2","data":{"rewardad_loading":"loading_start"},"level":10})");
    EXPECT_EQ(c.CreateReportJson("ue", "view_show", std::string("关卡"), EventLevel::Level_10),
              R"({"eventName":"ue","data":{"view_show":"关卡"},"level":10})");
    EXPECT_EQ(c.CreateReportJson("level", "num", 3, EventLevel::Level_0),
              R"({"eventName":"level","data":{"num":3},"level":0})");
    // This value does not fit in 32 bits; cut down to them it would be written as 705032704.
    EXPECT_EQ(c.CreateReportJson("level", "num", std::int64_t{5000000000}, EventLevel::Level_1),
              R"({"eventName":"level","data":{"num":5000000000},"level":1})");
    // The single-field float is widened as it is, with all its binary digits.
    EXPECT_EQ(c.CreateReportJson("e", "f", 0.5f, EventLevel::Level_10),
              R"({"eventName":"e","data":{"f":0.5},"level":10})");
    // The pair form further down writes the same 0.1f as 0.1, so the two forms must not be merged
    // into one float path.
    EXPECT_EQ(c.CreateReportJson("e", "f", 0.1f, EventLevel::Level_10),
              R"({"eventName":"e","data":{"f":0.10000000149011612},"level":10})");
    // Quotes and control characters are escaped; bytes that are not UTF-8 do
    // not stop the event.
    EXPECT_EQ(c.CreateReportJson("e", "f", std::string("a\"b\n"), EventLevel::Level_10),
              R"({"eventName":"e","data":{"f":"a\"b\n"},"level":10})");
    // The byte 0xff cannot occur in UTF-8. The text written in its place is left open; what counts
    // is that no exception reaches the caller.
    EXPECT_NO_THROW(c.CreateReportJson("e", "f", std::string("\xff"), EventLevel::Level_10));
}

// A name made up of spaces, tabs or line breaks counts as blank, just like an empty one. The value
// is dropped together with the name, whether it is text, an int or a float, but the event is still
// formed with its name and level.
TEST(AnalyticsForm, BlankFieldNameGivesEmptyData) {
    ReportDataCreator c;
    for (const char* field : {"", " ", " \t\n"}) {
        EXPECT_EQ(c.CreateReportJson("ue", field, std::string("x"), EventLevel::Level_10),
                  R"({"eventName":"ue","data":{},"level":10})")
            << "[" << field << "]";
        EXPECT_EQ(c.CreateReportJson("ue", field, 1, EventLevel::Level_10), R"({"eventName":"ue","data":{},"level":10})");
        EXPECT_EQ(c.CreateReportJson("ue", field, 1.5f, EventLevel::Level_10),
                  R"({"eventName":"ue","data":{},"level":10})");
    }
}

TEST(AnalyticsForm, PairsKeepOrderTypesAndDropAnOddTail) {
    ReportDataCreator c;
    struct Case {
        DotValues pairs;
        // Just the data object; the loop wraps it in the event text to get the full expectation.
        const char* data;
    };
    // Pairs are read two at a time as key and value. Three entries such as "a", 1, "b" give one
    // field and leave "b" without a value, so it is dropped; a lone "a" leaves the object empty.
    std::vector<Case> cases = {
        {{}, "{}"},
        {{"a"}, "{}"},
        {{"a", 1, "b"}, R"({"a":1})"},
        {{"z", 1, "a", 2}, R"({"z":1,"a":2})"},
        // Numbers through their own text: a float keeps its short digits.
        {{"f", 0.5f, "g", 0.1f, "d", 0.1, "i", 3, "l", std::int64_t{-9000000000}},
         R"({"f":0.5,"g":0.1,"d":0.1,"i":3,"l":-9000000000})"},
        {{"t", true, "n", false}, R"({"t":true,"n":false})"},
        {{EnumDotItem::action, EnumDotData::rating_click, "s", std::string("首页")},
         R"({"action":"rating_click","s":"首页"})"},
        // A key is the text form of whatever stands there.
        {{3, "x", 0.5f, "y", true, "z"}, R"({"3":"x","0.5":"y","true":"z"})"},
        // A repeated key keeps its first position and takes the last value.
        {{"a", 1, "b", 2, "a", 3}, R"({"a":3,"b":2})"},
        {{"a", 1, "a", std::string("s")}, R"({"a":"s"})"},
    };
    for (const auto& cs : cases) {
        EXPECT_EQ(c.CreateReportJson("ev", cs.pairs, EventLevel::Level_10),
                  std::string(R"({"eventName":"ev","data":)") + cs.data + R"(,"level":10})");
        // The bare data text and the data inside the event must agree for the same pairs. One
        // creator serves the whole table, so a field left over from an earlier case would show up
        // as well.
        EXPECT_EQ(c.CreateDataReportJson(cs.pairs), cs.data);
    }
}

// The first call is made just to put x and y into the creator. The blank field name and the empty
// pair list add no field of their own, so anything inside their data would have to come from an
// earlier event.
TEST(AnalyticsForm, EventsInARowNeverShareFields) {
    ReportDataCreator c;
    c.CreateReportJson("a", DotValues{"x", 1, "y", 2}, EventLevel::Level_10);
    EXPECT_EQ(c.CreateReportJson("b", "z", 3, EventLevel::Level_10), R"({"eventName":"b","data":{"z":3},"level":10})");
    EXPECT_EQ(c.CreateReportJson("c", "", 3, EventLevel::Level_2), R"({"eventName":"c","data":{},"level":2})");
    EXPECT_EQ(c.CreateDataReportJson("k", std::string("v")), R"({"k":"v"})");
    EXPECT_EQ(c.CreateReportJson("d", DotValues{}, EventLevel::Level_10), R"({"eventName":"d","data":{},"level":10})");
}

// A channel that formats and keeps each event text.
class RecordingCaller : public Pelmo::IShuShuDotEventCaller {
public:
    // Each override hands its arguments to the creator overload for the same value type. The
    // recorded text therefore reveals the chosen form: 7 is written as 7 and 0.25f as 0.25,
    // without the quotes a string would get.
    void ShuShuDotEvent(const std::string& e, const std::string& f, const std::string& v, EventLevel l) override {
        sent.push_back(creator.CreateReportJson(e, f, v, l));
    }
    void ShuShuDotEvent(const std::string& e, const std::string& f, float v, EventLevel l) override {
        sent.push_back(creator.CreateReportJson(e, f, v, l));
    }
    void ShuShuDotEvent(const std::string& e, const std::string& f, int v, EventLevel l) override {
        sent.push_back(creator.CreateReportJson(e, f, v, l));
    }
    void ShuShuDotEvent(const std::string& e, const DotValues& p, EventLevel l) override {
        sent.push_back(creator.CreateReportJson(e, p, l));
    }
    ReportDataCreator creator;
    // Event texts in the order of the calls.
    std::vector<std::string> sent;
};

// An empty text value is replaced by the number 1, and the level given by the caller gives way to
// 0: Level_10 goes in and "level":0 comes out. A text that is not empty keeps both its value and
// its level, as do the numbers and the pairs.
TEST(AnalyticsShuShu, RoutesEachFormAndSendsAnEmptyTextAsOneAtLevelZero) {
    RecordingCaller caller;
    // The caller is declared before shu, whose constructor receives its address, so it is also
    // destroyed after it.
    Pelmo::ShuShu shu(&caller);
    shu.DotEvent("e", "f", std::string(""), EventLevel::Level_10);
    shu.DotEvent("e", "f", std::string("v"), EventLevel::Level_10);
    shu.DotEvent("e", "f", 7, EventLevel::Level_10);
    shu.DotEvent("e", "f", 0.25f, EventLevel::Level_10);
    shu.DotEvent("e", DotValues{"a", 1}, EventLevel::Level_3);
    EXPECT_EQ(caller.sent, (std::vector<std::string>{
                               R"({"eventName":"e","data":{"f":1},"level":0})",
                               R"({"eventName":"e","data":{"f":"v"},"level":10})",
                               R"({"eventName":"e","data":{"f":7},"level":10})",
                               R"({"eventName":"e","data":{"f":0.25},"level":10})",
                               R"({"eventName":"e","data":{"a":1},"level":3})",
                           }));

    // Without a channel the events are dropped. There is no result to compare, so the test passes
    // when both calls simply return, one of them on the empty-text path.
    Pelmo::ShuShu none(nullptr);
    none.DotEvent("e", "f", std::string(""), EventLevel::Level_10);
    none.DotEvent("e", DotValues{"a", 1}, EventLevel::Level_10);
}

// Add answers false for a key that is already there, while Set replaces its value in place: "b"
// stays first although it is set last. Flatten returns keys and values in turn, the shape that the
// creator takes as pairs, with enum keys and values turned into their names.
TEST(AnalyticsKVItems, FlattensInInsertionOrderAndRefusesARepeatedKey) {
    Pelmo::KVItems items;
    EXPECT_TRUE(items.Add("b", 1));
    EXPECT_TRUE(items.Add(EnumDotItem::action, EnumDotData::home_click));
    EXPECT_FALSE(items.Add("b", 2));
    items.Set("b", 3);
    EXPECT_EQ(items.Flatten(), (DotValues{"b", 3, "action", "home_click"}));
}

} // namespace
