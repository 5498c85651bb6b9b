/*
 * Checks the shared helpers for geometry, arrays, time, matrices, curves, animator clips, files,
 * shuffling and day counting against values worked out by hand. Helpers that only compute are
 * tested with plain TEST cases; those that need game objects, files, random draws or saved prefs
 * run on the UtilitiesTest fixture. File tests start an operation, call Settle and only then read
 * its result. Shuffle tests script the random draws, and most day-count tests replace the clock,
 * which makes their results exact.
 */
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/prefs/SecurePrefs.h"
#include "foundation/ArrayTool.h"
#include "foundation/StaticUtlis.h"
#include "foundation/TimeDataMath.h"
#include "tests/support/EngineTest.h"

using namespace std::chrono;

namespace {
class UtilitiesTest : public testsupport::EngineTest {
protected:
    std::string Path(const std::string& name) const { return dataDir + "/" + name; }
    // Lets the file worker finish and the main thread complete the ops.
    void Settle() {
        // The order matters: Flush waits for the worker, and the Step after it completes the
        // operations on the main thread. Stepping first could leave an operation that finishes
        // later still pending when the test reads it.
        engine::Files::Flush();
        Step();
    }
};

// Builds a zone-free local time, midnight by default, so differences between two values are plain
// calendar time with no daylight-saving shift.
TimeDataMath::LocalTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return local_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
}
} // namespace

TEST(StaticUtlisTest, FloatIsZeroIsStrictAtThePrecision) {
    struct Case {
        // The default precision is 0.001: 0.0009 counts as zero, but 0.001 itself does not.
        float x;
        bool zero;
    } cases[] = {{0.0f, true}, {0.0009f, true}, {-0.0009f, true}, {0.001f, false}, {-0.001f, false}, {1.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(StaticUtlis::FloatIsZero(c.x), c.zero) << c.x;
}

TEST(StaticUtlisTest, AnglesAndPlaneGeometry) {
    // One input, two ranges: 190 stays 190 in the 0 to 360 form and becomes 190 - 360 = -170 in
    // the signed form. -190 gives 170 in both, and two full turns give 0.
    struct AngleCase {
        float in, to360, to180;
    } angles[] = {{0, 0, 0}, {370, 10, 10}, {-10, 350, -10}, {190, 190, -170}, {-190, 170, 170}, {720, 0, 0}};
    for (const AngleCase& c : angles) {
        EXPECT_FLOAT_EQ(StaticUtlis::AngleTo360(c.in), c.to360) << c.in;
        EXPECT_FLOAT_EQ(StaticUtlis::AngleTo180(c.in), c.to180) << c.in;
    }
    // Counter-clockwise from the first to the second reads negative.
    EXPECT_FLOAT_EQ(StaticUtlis::Vector2Angle({1, 0}, {0, 1}), -90.0f);
    EXPECT_FLOAT_EQ(StaticUtlis::Vector2Angle({1, 0}, {0, -1}), 90.0f);
    // A zero vector has no direction; the result is 0 rather than NaN.
    EXPECT_FLOAT_EQ(StaticUtlis::Vector2Angle({0, 0}, {0, 1}), 0.0f);
    // The third vector is the axis that decides the sign. x cross z points along -y, against the
    // axis given, and the angle reads -90.
    EXPECT_FLOAT_EQ(StaticUtlis::Vector3Angle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90.0f);

    // Strict: a point on an edge is outside; either winding works.
    EXPECT_TRUE(StaticUtlis::IsInTriangle2D({0.2f, 0.2f}, {0, 0}, {1, 0}, {0, 1}));
    EXPECT_TRUE(StaticUtlis::IsInTriangle2D({0.2f, 0.2f}, {0, 0}, {0, 1}, {1, 0}));
    // (0.5, 0) lies on the edge from (0, 0) to (1, 0).
    EXPECT_FALSE(StaticUtlis::IsInTriangle2D({0.5f, 0.0f}, {0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(StaticUtlis::IsInTriangle2D({1, 1}, {0, 0}, {1, 0}, {0, 1}));
    // Height is ignored: the point at y = 9 is still inside. The distance below likewise uses only
    // dx = 3 and dz = 4, giving 5.
    EXPECT_TRUE(StaticUtlis::IsInTriangle3DPlaneXZ({0.2f, 9, 0.2f}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
    EXPECT_FLOAT_EQ(StaticUtlis::DistanceInPlaneXZ({0, 5, 0}, {3, -5, 4}), 5.0f);

    float r = 0;
    EXPECT_TRUE(StaticUtlis::TryPow(2, 10, r));
    EXPECT_FLOAT_EQ(r, 1024);
    // 10 to the power 100 is beyond the range of a float (about 3.4e38), so the call reports
    // failure.
    EXPECT_FALSE(StaticUtlis::TryPow(10, 100, r));
}

TEST(StaticUtlisTest, ArraysAndPoints) {
    std::vector<int> ints{3, -2, 7};
    std::vector<float> floats{0.5f, -1.5f};
    EXPECT_EQ(StaticUtlis::Max(ints), 7);
    EXPECT_EQ(StaticUtlis::MIn(ints), -2);
    EXPECT_EQ(StaticUtlis::Max(floats), 0.5f);
    EXPECT_EQ(StaticUtlis::Min(floats), -1.5f);
    // A tab follows every element, including the last.
    EXPECT_EQ(StaticUtlis::ToLogString(ints), "3\t-2\t7\t");
    EXPECT_TRUE(StaticUtlis::IsMatch(ints, std::vector<int>{3, -2, 7}));
    EXPECT_FALSE(StaticUtlis::IsMatch(ints, std::vector<int>{3, -2}));
    EXPECT_EQ(StaticUtlis::SetX(glm::vec3(1, 2, 3), 9), glm::vec3(9, 2, 3));

    std::vector<glm::vec3> points{{0, 0, 0}, {2, 2, 4}};
    // The centre of the two points is (1, 1, 2), so their offsets are minus and plus (1, 1, 2).
    // The results are those offsets doubled, which places the points around the origin.
    StaticUtlis::ScalePositionFromCenter(2, points);
    EXPECT_EQ(points, (std::vector<glm::vec3>{{-2, -2, -4}, {2, 2, 4}}));
    // Only z changes. Relative to z = 1 the points sit at -5 and 3, and halving gives -2.5 and
    // 1.5.
    StaticUtlis::ScalePositionZ({0, 0, 1}, 0.5f, points);
    EXPECT_EQ(points, (std::vector<glm::vec3>{{-2, -2, -2.5f}, {2, 2, 1.5f}}));
}

TEST(StaticUtlisTest, TimeStamps) {
    EXPECT_EQ(StaticUtlis::DateTimeToTimeStamp(StaticUtlis::ZeroTimeStampDateTime()), 0);
    EXPECT_EQ(StaticUtlis::DateTimeToTimeStamp(StaticUtlis::TimeStampToDateTime(1700000000)), 1700000000);
    auto t = StaticUtlis::TimeStampToDateTime(1000);
    // 2.5 seconds truncate to 2. The span runs from the first argument to the second, so the
    // swapped order on the next line is negative.
    EXPECT_EQ(StaticUtlis::CalculateTimeSpanIntValue(t, t + milliseconds(2500)), 2);
    EXPECT_DOUBLE_EQ(StaticUtlis::CalculateTimeSpanDoubleValue(t + seconds(3), t), -3.0);
    EXPECT_TRUE(StaticUtlis::IsSameDay(t, t + seconds(1)));
    // A full 24 hours later is a different date whatever the time of day.
    EXPECT_FALSE(StaticUtlis::IsSameDay(t, t + hours(24)));
}

TEST_F(UtilitiesTest, GridLayoutLayerAndManager) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(engine::GameObject::Create("cell"));
    // With 2 cells to a row, index 3 is row 1, column 1, and index 4 is row 2, column 0. Rows
    // advance along x and columns along z, 1.5 apart.
    StaticUtlis::GridLayout(2, 1.5f, objects);
    EXPECT_EQ(objects[3]->transform()->localPosition(), glm::vec3(1.5f, 0, 1.5f));
    EXPECT_EQ(objects[4]->transform()->localPosition(), glm::vec3(3.0f, 0, 0));
    // A count of -1 makes a single line towards negative x: index 2 gives 2 / -1 = -2, times the
    // spacing of 2.0 is -4, with remainder 0 for z.
    StaticUtlis::GridLayout(-1, 2.0f, objects);
    EXPECT_EQ(objects[2]->transform()->localPosition(), glm::vec3(-4.0f, 0, 0));

    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* kept = engine::GameObject::Create("kept", root->transform());
    engine::GameObject* keptChild = engine::GameObject::Create("keptChild", kept->transform());
    engine::GameObject* other = engine::GameObject::Create("other", root->transform());
    engine::GameObject* deep = engine::GameObject::Create("deep", other->transform());
    // An excluded object shields its whole subtree: keptChild keeps layer 0 although only its
    // parent is listed.
    StaticUtlis::SetLayer(root, 5, {kept});
    EXPECT_EQ(root->layer, 5);
    EXPECT_EQ(kept->layer, 0);
    EXPECT_EQ(keptChild->layer, 0);
    EXPECT_EQ(other->layer, 5);
    EXPECT_EQ(deep->layer, 5);

    struct Manager : engine::Component {};
    Manager* m = StaticUtlis::CreatManager<Manager>(root->transform());
    EXPECT_EQ(m->gameObject()->transform()->parent(), root->transform());
    // The new object is named after the component type alone, even for a type declared inside a
    // function.
    EXPECT_EQ(m->gameObject()->name(), "Manager");
}

TEST_F(UtilitiesTest, MatrixConversionsRoundTripAndDirectionsIgnoreTheTranslation) {
    const glm::quat quarterTurnY = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Traced for (1, 0, 0): scaling gives (2, 0, 0), the quarter turn (0, 0, -2), the move (10, 0,
    // -2). A direction skips the move but keeps the scale, so its length is 2, and the inverse
    // brings it back to 1.
    const glm::mat4 m = StaticUtlis::CreateMatrix4X4({10, 0, 0}, quarterTurnY, {2, 2, 2});
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; };
    // Scale, then turn (+x to -z), then move.
    EXPECT_TRUE(near(StaticUtlis::LocalToWorldPoint(m, {1, 0, 0}), {10, 0, -2}));
    EXPECT_TRUE(near(StaticUtlis::WorldToLocalPoint(m, {10, 0, -2}), {1, 0, 0}));
    EXPECT_TRUE(near(StaticUtlis::LocalToWorldDirection(m, {1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(near(StaticUtlis::WorldToLocalDirection(m, {0, 0, -2}), {1, 0, 0}));
    // The same matrix as a transform of that pose.
    engine::GameObject* go = engine::GameObject::Create("Posed");
    go->transform()->SetLocalPosition({10, 0, 0});
    go->transform()->SetLocalRotation(quarterTurnY);
    go->transform()->SetLocalScale({2, 2, 2});
    const glm::mat4 t = go->transform()->LocalToWorldMatrix();
    // Compares the three axis columns and the translation column; the bottom row is left out.
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(near(glm::vec3(t[c]), glm::vec3(m[c]))) << c;
}

TEST(StaticUtlisTest, BothLinerMakesTheCurveRunStraightFromKeyToKey) {
    // Keys are time and value pairs. With flat tangents the first segment follows 3t² - 2t³, which
    // at 0.25 is 0.1875 - 0.03125 = 0.15625.
    engine::AnimationCurve curve({{0, 0}, {1, 1}, {3, 0}});
    // Flat tangents ease in and out: a quarter of the way is not a quarter up.
    EXPECT_NEAR(curve(0.25f), 0.15625f, 1e-5f);
    StaticUtlis::BothLiner(curve);
    // Inner tangents become the slopes of their segments: 1 / 1 = 1 before the middle key and -1 /
    // 2 = -0.5 after it. The outer sides of the end keys stay 0.
    EXPECT_FLOAT_EQ(curve.keys[0].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.keys[1].outTangent, -0.5f);
    EXPECT_FLOAT_EQ(curve.keys[2].outTangent, 0.0f);
    // Times before the first key and after the last one, here -1 and 9, read the end values.
    const struct {
        float t, v;
    } cases[] = {{-1, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 0.25f}, {9, 0}};
    for (const auto& c : cases) EXPECT_NEAR(curve(c.t), c.v, 1e-5f) << c.t;
}

TEST_F(UtilitiesTest, AnimatorClipsByNameAndTheirOwnCopies) {
    engine::GameObject* go = engine::GameObject::Create("Hearts");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddClip("hpSub", 0.5f);
    animator->AddClip("idle", 1.0f, true);
    EXPECT_FLOAT_EQ(StaticUtlis::GetClipLength(animator, "hpSub"), 0.5f);
    // An unknown clip and a null animator both give length 0, so callers need no check of their
    // own.
    EXPECT_FLOAT_EQ(StaticUtlis::GetClipLength(animator, "missing"), 0.0f);
    EXPECT_FLOAT_EQ(StaticUtlis::GetClipLength(nullptr, "hpSub"), 0.0f);
    ASSERT_EQ(StaticUtlis::GetAnimatorClips(animator).size(), 2u);
    EXPECT_TRUE(StaticUtlis::GetAnimatorClipsToDic(animator).at("idle").realTime);
    animator->Play("hpSub");
    EXPECT_TRUE(StaticUtlis::IsPlayingAnimClip(animator, "hpSub"));
    EXPECT_FALSE(StaticUtlis::IsPlayingAnimClip(animator, "idle"));
    EXPECT_FALSE(StaticUtlis::IsPlayingAnimClip(animator, "hpSub", 1));

    // Only the named clip is replaced; a second clip of one name is an error
    // and the first one counts.
    const std::vector<StaticUtlis::AnimClip> all = {{"hpSub", 0.8f}, {"idle", 2.0f}, {"hpSub", 9.0f}};
    int errors = 0;
    // The sink holds a reference to the local counter, so it has to be removed before the test
    // returns.
    const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error && entry.text == "存在同名的动画片段：hpSub") ++errors;
    });
    StaticUtlis::RebuildInstantiateAnimatorClips(animator, all, "hpSub");
    // Checked before the second rebuild, which is given the same list with its duplicate.
    EXPECT_EQ(errors, 1);
    EXPECT_FLOAT_EQ(animator->ClipLength("hpSub"), 0.8f);
    EXPECT_FLOAT_EQ(animator->ClipLength("idle"), 1.0f);
    StaticUtlis::RebuildInstantiateAnimatorClips(animator, all);
    EXPECT_FLOAT_EQ(animator->ClipLength("idle"), 2.0f);
    // The list gives only a name and a length for idle, yet the flag set when the clip was added
    // is still there after the replacement.
    EXPECT_TRUE(StaticUtlis::GetAnimatorClipsToDic(animator).at("idle").realTime);
    engine::Log::RemoveSink(sink);
}

TEST_F(UtilitiesTest, WriteByteToFileCreatesFolderAndAppends) {
    // Neither folder exists yet, so the first write has to create both.
    const std::string path = Path("Download/bgm/song.mp3");
    auto first = StaticUtlis::WriteByteToFile(path, "0123456789");
    Settle();
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_EQ(engine::Files::Length(path), 10);

    // Started only after the first write has settled. It adds its 5 bytes after the existing 10
    // instead of replacing them.
    auto second = StaticUtlis::WriteByteToFile(path, "abcde");
    Settle();
    ASSERT_TRUE(second.Succeeded()) << second.Error();
    EXPECT_EQ(engine::Files::ReadAll(path), std::optional<std::string>("0123456789abcde"));
}

TEST_F(UtilitiesTest, WriteByteToFileReportsAFailure) {
    // A file where the folder should be.
    std::ofstream(Path("blocker")) << "x";
    auto op = StaticUtlis::WriteByteToFile(Path("blocker/song.mp3"), "abc");
    Settle();
    // A failed operation still counts as done, so waiting code ends; success has to be asked for
    // separately.
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_FALSE(op.Error().empty());
}

TEST_F(UtilitiesTest, CopyFileToAsyncKeepsAnExistingDestinationUnlessOverwriting) {
    // The temporary streams close at the end of their statements, so both files are complete on
    // disk before the copy starts.
    std::ofstream(Path("src.bin"), std::ios::binary) << "new";
    std::ofstream(Path("dst.bin"), std::ios::binary) << "old content";
    auto kept = StaticUtlis::CopyFileToAsync(Path("src.bin"), Path("dst.bin"), false);
    Settle();
    ASSERT_TRUE(kept.Succeeded());
    // Leaving the destination alone also reports success with a true value, so the result does not
    // tell a skipped copy from a real one.
    EXPECT_TRUE(kept.Value());
    EXPECT_EQ(engine::Files::ReadAll(Path("dst.bin")), std::optional<std::string>("old content"));

    auto copied = StaticUtlis::CopyFileToAsync(Path("src.bin"), Path("dst.bin"), true);
    Settle();
    ASSERT_TRUE(copied.Succeeded()) << copied.Error();
    EXPECT_EQ(engine::Files::ReadAll(Path("dst.bin")), std::optional<std::string>("new"));

    auto missing = StaticUtlis::CopyFileToAsync(Path("none.bin"), Path("dst2.bin"), true);
    Settle();
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Succeeded());
    // A missing source must not leave an empty destination behind.
    EXPECT_FALSE(engine::Files::Exists(Path("dst2.bin")));
}

TEST_F(UtilitiesTest, SortRandomFollowsTheDraws) {
    // Two elements: one draw from {0, 1}; 1 keeps the order, 0 swaps.
    std::vector<int> pair{10, 20};
    engine::Random::Script({1});
    ArrayTool::SortRandom(pair);
    EXPECT_EQ(pair, (std::vector<int>{10, 20}));
    engine::Random::Script({0});
    ArrayTool::SortRandom(pair);
    EXPECT_EQ(pair, (std::vector<int>{20, 10}));
    // The script is used up, so the shuffle took its draw from it.
    EXPECT_FALSE(engine::Random::HasScript());

    // Highest index first, j over the whole array: swap(3,3), swap(0,2), swap(3,1).
    std::array<char, 4> cards{'a', 'b', 'c', 'd'};
    // abcd stays as it is, then becomes cbad, then cdab. Index 0 gets no turn of its own, so four
    // elements take three draws.
    engine::Random::Script({3, 0, 3});
    ArrayTool::SortRandom(cards);
    EXPECT_EQ(cards, (std::array<char, 4>{'c', 'd', 'a', 'b'}));
    EXPECT_FALSE(engine::Random::HasScript());

    // Nothing to shuffle: no draw is taken.
    std::vector<int> one{1};
    engine::Random::Script({0});
    ArrayTool::SortRandom(one);
    std::vector<int> none;
    ArrayTool::SortRandom(none);
    EXPECT_TRUE(engine::Random::HasScript());

    int raw[3] = {1, 2, 3};
    // Drops the 0 left unused above, which the next shuffle could otherwise take as its first
    // draw.
    engine::Random::ClearScript();
    // Both draws pick index 0: 1 2 3 becomes 3 2 1, then 2 3 1.
    engine::Random::Script({0, 0});
    ArrayTool::SortRandom(raw, 3);
    EXPECT_EQ(raw[0], 2);
    EXPECT_EQ(raw[1], 3);
    EXPECT_EQ(raw[2], 1);
    ArrayTool::Swap(cards, 0, 3);
    EXPECT_EQ(cards.front(), 'b');
}

TEST_F(UtilitiesTest, SubDaysCountsWholeDaysSinceTheLastCall) {
    TimeDataMath::LocalTime now = At(2024, 3, 1, 9, 0, 0);
    // The clock captures the variable by reference, so assigning to now moves time forward or back
    // without installing it again.
    TimeDataMath::SetClock([&] { return now; });

    // Never opened before: days since 0001-01-01.
    const int first = TimeDataMath::SubDays();
    // The day number of the date, which also shows that the 09:00 time of day adds nothing.
    EXPECT_EQ(first, (local_days(year(2024) / 3 / 1) - local_days(year(1) / 1 / 1)).count());
    EXPECT_EQ(engine::SecurePrefs::GetString("login_old"), "2024-03-01T09:00:00");

    // 14:59:59 after the stored 09:00 truncates to 0 days. The call also stores this later time,
    // and the next count starts from it.
    now = At(2024, 3, 1, 23, 59, 59);
    EXPECT_EQ(TimeDataMath::SubDays(), 0);
    // Whole days, truncated: 1 day 23:59:58 later is 1.
    now = At(2024, 3, 3, 23, 59, 57);
    EXPECT_EQ(TimeDataMath::SubDays(), 1);
    // The saved date is read back after a restart.
    Restart();
    now = At(2024, 3, 13, 23, 59, 57);
    // Installed again after the restart, before the next count is taken.
    TimeDataMath::SetClock([&] { return now; });
    EXPECT_EQ(TimeDataMath::SubDays(), 10);
    // A clock set back still counts the distance.
    now = At(2024, 3, 10, 23, 59, 57);
    // The previous call stored 13 March, so 10 March is 3 days away and the count comes out
    // positive.
    EXPECT_EQ(TimeDataMath::SubDays(), 3);
}

TEST_F(UtilitiesTest, SubDaysOnTheRealClockTwiceIsZero) {
    const int first = TimeDataMath::SubDays();
    // With no saved date the count starts in year 1; 700000 days is roughly 1916 years, which a
    // present-day clock has long passed.
    EXPECT_GT(first, 700000);
    EXPECT_EQ(TimeDataMath::SubDays(), 0);
}

TEST(TimeDataMathTest, DateTextRoundTripsAndRejectsJunk) {
    // Covers the earliest date, a leap day and the last four-digit year. Calling value() throws if
    // the parse is refused, so a rejected text cannot pass unnoticed.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59", "9999-12-31T12:00:00"})
        EXPECT_EQ(TimeDataMath::FormatDate(TimeDataMath::ParseDate(text).value()), text);
    // Among the rejected texts are 29 February in a year without one, a space in place of the T,
    // and hour 24.
    for (const char* junk : {"", "2023-02-29T00:00:00", "2024-01-01 00:00:00", "2024-01-01T24:00:00", "garbage"})
        EXPECT_FALSE(TimeDataMath::ParseDate(junk).has_value()) << junk;
}
