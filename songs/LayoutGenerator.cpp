/*
 * Places a song's notes on the five lanes and adds bombs, driven by a difficulty rule and random
 * draws. InitData must run first: it picks the rule and the counts that CreatePosOld then reads.
 * CreatePosOld walks the notes in time order, choosing a lane from the gap to the previous note, a
 * style, a position and perhaps bomb lanes from the candidate tables. isNear and lineBlockCount
 * carry state between the lane choice and the bomb choice. Adding, removing or reordering a random
 * draw changes the rest of the layout for a given random sequence.
 */
#include "songs/LayoutGenerator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "engine/core/Random.h"
#include "foundation/ConfigCenter.h"
#include "songs/RhythmComparer.h"

namespace {
// engine::Random::Range(int, int) excludes its upper bound; the layout's
// integer draws include both ends.
int UniformInt(int least, int most) { return engine::Random::Range(least, most + 1); }
// "coin a or b": a on 1, b on 0.
int Coin(int a, int b) { return UniformInt(0, 1) == 1 ? a : b; }

bool CanMove(const std::string& key) { return key == "light" || key == "heavy" || key == "lrmove"; }

bool Within(int a, int b, int distance) { return a - b <= distance && b - a <= distance; }
} // namespace

void LayoutGenerator::InitData(ConfigCenter& config, const LayoutSong& song) {
    advanceTime = 0.2f;
    isNear = false;
    // The factor 0.02 is cancelled by the 50 in PosZ, so the two must change together.
    player_speed = song.playerSpeed * 0.02f;
    isNewPlayer_ = song.isNewPlayer;

    // Must come before the next two calls, which read the nownandu it sets.
    gameNandu = GetGameRule(config, song.isNewPlayer, song.orderPosition, song.ex_level);
    hasLineMove = GetHasLineMove(config);
    lrCount = GetMoveCount(config);
    GetBoomAndBlockStyle(config, song.ex_level);

    // The road is split into roadnum + 1 equal gaps, and the first lane lies one gap from the left
    // edge. A road 6 wide with five lanes gives a gap of 1 and a first lane at x = -2.
    offX_Old = roadWid / static_cast<float>(roadnum + 1);
    offX = offX_Old;
    min_x_value_old = offX_Old - roadWid / 2;

    // In seconds: GetOffsetIndex gives offset 0 to notes no further apart than this.
    auto abs = config.AbsLine.find(NanduEnum::AbsLine);
    absLineGap_ = abs != config.AbsLine.end() ? abs->second : 0.1f;
}

// A new player outranks the position, and positions -1 to 3 outrank ex_level. Position 1 with
// "superhard" therefore gives Rule2 and Hard; ex_level decides only for other positions.
BlockRule LayoutGenerator::GetGameRule(const ConfigCenter& config, bool isNewPlayer, int position,
                                       const std::string& ex_level) {
    if (isNewPlayer) {
        nownandu = NanduEnum::Easy;
        return config.Rule0;
    }
    switch (position) {
    case -1: return config.Rule0; // difficulty as it was
    case 0: nownandu = NanduEnum::Easy; return config.Rule1;
    case 1: nownandu = NanduEnum::Hard; return config.Rule2;
    case 2: nownandu = NanduEnum::Easy; return config.Rule3;
    case 3: nownandu = NanduEnum::Superhard; return config.Rule4;
    default: break;
    }
    if (ex_level == "hard") {
        nownandu = NanduEnum::Hard;
        return config.hardRule;
    }
    if (ex_level == "superhard") {
        nownandu = NanduEnum::Superhard;
        return config.superHardRule;
    }
    nownandu = NanduEnum::Easy;
    return config.easyRule;
}

bool LayoutGenerator::GetHasLineMove(const ConfigCenter& config) const {
    const int d = static_cast<int>(nownandu);
    // The range test keeps any other enumerator from indexing outside the three entries.
    return d >= 0 && d <= 2 ? config.HasLineMoveBlock[d] : false;
}

int LayoutGenerator::GetMoveCount(const ConfigCenter& config) const {
    const int row = nownandu == NanduEnum::Superhard ? 2 : nownandu == NanduEnum::Hard ? 1 : 0;
    const int least = config.MoveBlockNumConfigs[row][0];
    const int most = config.MoveBlockNumConfigs[row][1];
    // Equal bounds give a fixed count without a random draw; {2, 5} gives 2, 3 or 4.
    if (least == most) return least;
    return engine::Random::Range(least, most); // most excluded
}

void LayoutGenerator::GetBoomAndBlockStyle(ConfigCenter& config, const std::string& ex_level) {
    const int r = ex_level == "hard" ? 1 : ex_level == "superhard" ? 2 : 0;
    const BlockStyle* row = config.BlockStyles[r];
    // Each pair is {note style, bomb style}. CreatePosOld starts with the first pair and
    // alternates between the two. The row follows ex_level itself, not nownandu, so a position
    // rule does not change the styles.
    config.blockStyles1 = {row[2], row[0]};
    config.blockStyles2 = {row[3], row[1]};
    blockStyles1_ = config.blockStyles1;
    blockStyles2_ = config.blockStyles2;
}

// Gives the furthest lane change allowed for a gap in seconds: 0 none, 1 or 3 lanes, 5 any lane. A
// gap above big but not above moreBig also gives 0.
int LayoutGenerator::GetOffsetIndex(float gap) {
    const BlockRule& rule = gameNandu;
    if (gap <= absLineGap_) return 0;
    if (gap <= rule.small) return 0;
    if (gap <= rule.middle) {
        int off = 0;
        if (UniformInt(0, 1) == 1) {
            off = 1;
        } else {
            lineBlockCount += 1;
            // The counter also grows in the same-lane rule, so it can step
            // past maxLine; any count from maxLine on forces the move.
            off = lineBlockCount >= rule.maxLine ? 1 : 0;
        }
        if (off == 1) {
            lineBlockCount = 0;
            // Tells CreatePosOld to give the note no bombs. Notes that neither read nor clear it,
            // such as long ones, leave it set for a later light, heavy or lrmove note.
            isNear = true;
        }
        return off;
    }
    if (gap <= rule.big) return rule.name == "superhard" ? 5 : 3;
    if (gap > rule.moreBig) return 5;
    return 0;
}

int LayoutGenerator::GetNewIndex(int previous, const std::string& key, float gap) {
    // Called for every key, even the chain ends that ignore the result, because it also draws and
    // updates lineBlockCount and isNear.
    const int off = GetOffsetIndex(gap);
    // The clamp stops at 3, so a heavy note that follows lane 4 without an offset goes to lane 3,
    // while a light note stays in lane 4.
    if ((off == 0 && key != "light") || key == "endLong" || key == "endLightLong")
        return std::clamp(previous, 0, 3);
    if (off == 5) return UniformInt(0, 4);
    if (off == 0) return previous;
    // The range is cut at the road's edges and includes the previous lane: from lane 0 with offset
    // 1 the result is 0 or 1, so an offset permits a change without ensuring it.
    return UniformInt(std::max(0, previous - off), std::min(4, previous + off));
}

int LayoutGenerator::GetBooms(int kind) const {
    // Only heavy notes draw a count; light notes choose one or two themselves.
    const float r = engine::Random::value();
    int n = r <= gameNandu.boomP ? UniformInt(1, gameNandu.maxBoomNumHeavy) : 0;
    // There is no table for three bombs, so 3 counts as 2. With a maximum of 4 the draw gives 1,
    // 2, 2 or 4, which makes two bombs twice as likely as one.
    if (n == 3) n = 2;
    return n;
}

std::vector<int> LayoutGenerator::GetBoomIdxs(int count, int lane, int kind) const {
    switch (count) {
    case 1: return GetBangX1(lane, kind);
    case 2: return GetBangX2(lane, kind);
    case 4: return GetBangX4(lane);
    default: return {};
    }
}

// The shares are added up into thresholds. With near 0.5, middle 0.3 and far 0.1, r = 0.6 falls in
// band 1 and r = 0.95 in band 3, which is what the shares leave over.
int LayoutGenerator::Band(float r) const {
    const float n = gameNandu.nearBoomP;
    const float mb = n + gameNandu.middleBoomP;
    const float f = mb + gameNandu.farBoomP;
    if (r <= n) return 0;
    if (r <= mb) return 1;
    if (r <= f) return 2;
    return 3;
}

// Proposes one lane by band; CreatePosOld still filters it. A light note's near band names a
// neighbouring lane, which that filter drops.
std::vector<int> LayoutGenerator::GetBangX1(int lane, int kind) const {
    const int band = Band(engine::Random::value());
    if (kind == kLight) {
        if (band == 3) return {0};
        if (lane == 0) {
            if (band == 0) return {1};
            if (band == 1) return {2};
            return {UniformInt(3, 4)};
        }
        if (lane == 4) {
            if (band == 0) return {3};
            if (band == 1) return {2};
            return {4 - UniformInt(3, 4)};
        }
        if (band == 0) return {Coin(lane + 1, lane - 1)};
        // A step of two that would leave the road is shortened to one: lane 1 offers 3 or 0, lane
        // 3 offers 4 or 1.
        if (band == 1) return {Coin(lane + 2 > 4 ? lane + 1 : lane + 2, lane - 2 < 0 ? lane - 1 : lane - 2)};
        return {Coin(4, 0)};
    }
    // Heavy.
    if (lane == 0) {
        // Indexed by band. Lane 2 lies within the margin CreatePosOld keeps around a heavy note,
        // so from lane 0 only 3 and 4 can survive.
        static const int lanes[4] = {2, 3, 4, 0};
        return {lanes[band]};
    }
    if (lane == 4) {
        static const int lanes[4] = {2, 1, 0, 0};
        return {lanes[band]};
    }
    if (lane == 2) return {band == 0 ? 0 : Coin(4, 0)};
    if (band == 0) return {lane - 2 < 0 ? lane + 2 : lane - 2};
    if (band == 1) return {Coin(lane + 2 > 4 ? 0 : lane + 2, lane - 2 < 0 ? 4 : lane - 2)};
    return {0};
}

// Proposes two lanes by band. A pair such as {0, 0} is legal: CreatePosOld removes the repeat and
// treats it as one bomb in lane 0.
std::vector<int> LayoutGenerator::GetBangX2(int lane, int kind) const {
    const int band = Band(engine::Random::value());
    // r2 is drawn only where the table names it.
    auto flank = [this] { return engine::Random::value() <= gameNandu.lr_boomP; };
    if (kind == kLight) {
        if (lane == 0) {
            static const int pairs[4][2] = {{1, 2}, {2, 3}, {3, 4}, {0, 0}};
            return {pairs[band][0], pairs[band][1]};
        }
        if (lane == 4) {
            static const int pairs[4][2] = {{3, 2}, {2, 1}, {0, 1}, {0, 0}};
            return {pairs[band][0], pairs[band][1]};
        }
        switch (band) {
        case 0:
            if (flank()) return {lane - 1, lane + 1};
            if (UniformInt(0, 1) == 1) return {lane + 2 > 4 ? 0 : lane + 2, lane + 1};
            return {lane - 1, lane - 2 < 0 ? lane + 3 : lane - 2};
        case 1:
            if (flank()) return {0, 4};
            // Lanes beyond the edge wrap to the other side: lane 1 gives {3, 4}, lane 2 {4, 0} and
            // lane 3 {0, 1}. The other side of the coin names the same lanes, but the coin still
            // uses up a draw.
            if (UniformInt(0, 1) == 1) return {lane + 2 > 4 ? lane - 3 : lane + 2, lane + 3 > 4 ? lane - 2 : lane + 3};
            return {lane - 2 < 0 ? lane + 3 : lane - 2, lane - 3 < 0 ? lane + 2 : lane - 3};
        case 2:
            if (flank()) return {0, 4};
            return {0, 0};
        default: return {0, 0};
        }
    }
    // Heavy: only the near band has the flanking form.
    if (band == 0) {
        const bool f = flank();
        if (lane == 0) return f ? std::vector<int>{2, 4} : std::vector<int>{2, 3};
        if (lane == 4) return f ? std::vector<int>{0, 2} : std::vector<int>{1, 2};
        // From lane 3 the flanking pair is {5, 2}, and 5 is not a lane. Both lie within two lanes
        // of the note, so CreatePosOld's margin for heavy notes drops them; narrowing that margin
        // would let a bomb off the road.
        return f ? std::vector<int>{lane + 2, lane - 1} : std::vector<int>{0, 0};
    }
    switch (lane) {
    case 0: return {3, 4};
    case 4: return {0, 1};
    case 1: return {3, 4};
    case 2: return {0, 4};
    default: return {0, 1};
    }
}

std::vector<int> LayoutGenerator::GetBangX4(int lane) const {
    // Like every candidate table it draws r first, although every band gives
    // the same lanes: the draws that follow depend on it.
    static_cast<void>(engine::Random::value());
    // Leaves all lanes but the note's own: lane 2 gives {0, 1, 3, 4}.
    return GetRandomChilds({0, 1, 2, 3, 4}, lane, 1);
}

// Removes count elements from start on and returns the others in order, without a random draw. The
// clamps let a cut run past the end: start 3 with count 4 on five elements leaves the first three.
std::vector<int> LayoutGenerator::GetRandomChilds(const std::vector<int>& array, int start, int count) {
    const int size = static_cast<int>(array.size());
    const int from = std::clamp(start, 0, size);
    const int to = std::clamp(start + std::max(count, 0), from, size);
    std::vector<int> out(array.begin(), array.begin() + from);
    out.insert(out.end(), array.begin() + to, array.end());
    return out;
}

namespace {

// A key whose unsigned order is RhythmComparer's order of times: every NaN
// first and equal, the two zeros equal, then the floats in order.
std::uint32_t TimeKey(float time) {
    if (std::isnan(time)) return 0;
    // -0.0 equals 0, so this turns it into +0.0; otherwise the two zeros would get different keys
    // and lose their original order.
    if (time == 0) time = 0.0f;
    const auto bits = std::bit_cast<std::uint32_t>(time);
    // Setting the top bit puts positive floats above negative ones, and inverting reverses the
    // negative ones, whose raw bits grow with magnitude. 1.0 becomes 0xBF800000 and -1.0 becomes
    // 0x407FFFFF.
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

} // namespace

void LayoutGenerator::SortByTime(std::vector<Rhythm>& list) {
    // The position has to fit the low 32 bits of a word, so a longer list takes the comparator
    // sort, which gives the same order.
    if (list.size() > std::numeric_limits<std::uint32_t>::max()) {
        std::stable_sort(list.begin(), list.end(), RhythmComparer());
        return;
    }
    // The sort moves (key, position) words, not the items with their
    // strings; the position breaks ties, which keeps it stable.
    std::vector<std::uint64_t> order(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) order[i] = std::uint64_t{TimeKey(list[i].time)} << 32 | i;
    std::sort(order.begin(), order.end());
    std::vector<Rhythm> sorted;
    sorted.reserve(list.size());
    // Each position occurs once in order, so no item is moved from twice.
    for (std::uint64_t k : order) sorted.push_back(std::move(list[k & 0xffffffffu]));
    list.swap(sorted);
}

// Distance along the road at a time in milliseconds. With a song speed of 10, player_speed is 0.2;
// taking SToMs as 1000 and delayTime as 0, a note at 1000 gives 0.2 * 1200 / 1000 * 50 = 12.
float LayoutGenerator::PosZ(float time) const {
    const float ms = static_cast<float>(SToMs);
    return player_speed * (time + static_cast<float>(delayTime) + advanceTime * ms) / ms * 50.0f;
}

// Expects the list in time order, and returns the number of items including the bombs. Bombs are
// collected in addRhythms and merged after the loop, so during the walk list[d + 1] is still the
// next note and references into the list stay valid.
int LayoutGenerator::CreatePosOld(std::vector<Rhythm>& list, float posEndTime) {
    addRhythms.clear();
    if (list.empty()) {
        // Nothing to place: an empty level, so loading can go on.
        isPosOk = true;
        return 0;
    }
    const BlockRule& rule = gameNandu;
    const float t0 = list.front().time;
    // Read before the cut at posEndTime, so the bomb and move intervals spread over the whole map
    // even when its tail is removed.
    const float tLast = list.back().time;

    lrmoveTimeGap = rule.small * 1000.0f;
    // With 4 bombs and a last beat at 100000 ms, one falls due every 20000 ms.
    const float bombInterval = isNewPlayer_ ? 5000.0f : tLast / static_cast<float>(rule.boomCount + 1);
    const int styleInterval = engine::Random::Range(15000, 20000); // 20000 excluded

    std::array<BlockStyle, 2> pair = blockStyles1_;
    // The first move is armed after 20 percent of the map and the others are spread over the rest:
    // with 4 moves and a last beat at 100000 the thresholds are 20000, 40000, 60000 and 80000. The
    // infinite step avoids dividing by zero.
    float moveThreshold = 0.2f * tLast;
    const float moveStep =
        lrCount == 0 ? std::numeric_limits<float>::infinity() : 0.8f * tLast / static_cast<float>(lrCount);

    float bombDue = bombInterval;
    float styleSwitch = static_cast<float>(styleInterval);
    int switchCount = 0;
    int movesMade = 0;
    bool moveArmed = false;
    bool bombsDue = false;
    // Makes the first gap 0, which with thresholds of zero or more keeps the first note in lane 0.
    float previousTime = t0;
    int previousLane = 0;

    for (size_t d = 0; d < list.size(); ++d) {
        if (list[d].time > posEndTime) {
            // Past the song's audio: the run never reaches these.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(d), list.end());
            break;
        }
        Rhythm& item = list[d];
        const float time = item.time;

        const bool dueNow = time > bombDue;
        // Advances one interval per note, so after a long pause several notes in a row can be due.
        if (dueNow) bombDue += bombInterval;
        const bool passed = time > moveThreshold;
        if (passed) moveThreshold += moveStep;

        if (time > styleSwitch) {
            switchCount += 1;
            pair = switchCount % 2 == 1 ? blockStyles2_ : blockStyles1_;
            styleSwitch += static_cast<float>(styleInterval);
        }

        const float gap = (time - previousTime) / 1000.0f;
        previousTime = time;
        moveArmed = moveArmed || passed;

        const int lane = GetNewIndex(previousLane, item.pressKey, gap);
        item.index = lane;
        float x = LaneX(lane);
        float y = 0;

        std::vector<int> candidates;
        const std::string& key = item.pressKey;
        if (key == "light") {
            item.style = pair[0];
            y = light_y;
            // A note that was just allowed to step aside after a short gap gets no bombs and
            // starts no move.
            if (isNear) {
                isNear = false;
            } else {
                const int count = engine::Random::value() < 0.5f ? 1 : 2;
                const bool next = d + 1 < list.size();
                // Turns the next note into a move when moves remain, one is armed and that note is
                // at least lrmoveTimeGap away. This light note then gets no bombs, and the count
                // drawn above goes unused.
                if (movesMade < lrCount && moveArmed && next && list[d + 1].time - time >= lrmoveTimeGap &&
                    CanMove(list[d + 1].pressKey)) {
                    list[d + 1].pressKey = "lrmove";
                    movesMade += 1;
                    // A close follower joins the same move and is not counted in movesMade. With a
                    // gap limit of 300 ms, a light note at 1000 can turn notes at 1400 and 1600
                    // both into lrmove.
                    if (hasLineMove && d + 2 < list.size() && list[d + 2].time - list[d + 1].time < lrmoveTimeGap &&
                        CanMove(list[d + 2].pressKey))
                        list[d + 2].pressKey = "lrmove";
                    moveArmed = false;
                } else {
                    candidates = GetBoomIdxs(count, lane, kLight);
                }
            }
        } else if (key == "heavy") {
            item.style = pair[0];
            y = heavy_y;
            if (isNear) {
                isNear = false;
            } else {
                const int n = GetBooms(kHeavy);
                if (n > 0) candidates = GetBoomIdxs(n, lane, kHeavy);
            }
        } else if (key == "lrmove") {
            item.style = pair[0];
            y = light_y;
            isNear = false;
        } else if (key == "startLong" || key == "endLong" || key == "startLightLong" || key == "endLightLong") {
            item.style = pair[0];
            y = long_y;
        } else if (key == "startHigh" || key == "endHigh") {
            item.style = pair[0];
            x = 0;
            y = high_y;
        } else {
            // A bomb written in the map is drawn like the generator's own.
            if (key == "bang") item.style = pair[1];
            x = 0;
            y = 0;
        }

        if (lane == previousLane) {
            lineBlockCount += 1;
            // Tests for equality: with maxLine 4, only a note that brings the count to exactly 3
            // loses its bombs.
            if (lineBlockCount == rule.maxLine - 1) candidates.clear();
        } else {
            lineBlockCount = 0;
        }

        const float z = PosZ(time);
        item.pos = glm::vec3(x, y, z);

        // A due bomb stays pending until a note offers candidate lanes.
        bombsDue = bombsDue || dueNow;

        // The loop rewrites items from position 1 on, so a move it made can be the previous note
        // only from d = 2.
        const bool afterMove = d >= 2 && list[d - 1].pressKey == "lrmove";
        if (!candidates.empty() && !afterMove && (rule.boomCount == 0 || bombsDue)) {
            // Used up before the lanes are filtered, so the turn is spent even when no bomb is
            // placed, as after an endLong. With boomCount 0 the turns do not apply, and any note
            // with candidates may get bombs.
            if (rule.boomCount != 0) bombsDue = false;
            const bool afterChainEnd = d > 0 && list[d - 1].pressKey == "endLong";
            std::vector<int> lanes;
            for (int b : candidates) {
                if (std::find(lanes.begin(), lanes.end(), b) != lanes.end()) continue;
                lanes.push_back(b);
            }
            for (int b : lanes) {
                if (afterChainEnd) break;
                // Keeps bombs off the note's lane, the previous note's lane and their neighbours.
                // For a note in lane 2 after one in lane 1, lane 0 is refused and lane 4 is
                // allowed.
                if (Within(b, lane, 1) || Within(b, previousLane, 1)) continue;
                // A heavy note needs a wider margin; in lane 2 it covers the whole road, so no
                // bomb is placed there.
                if (key == "heavy" && Within(b, lane, 2)) continue;
                addRhythms.emplace_back(time, "bang", b, glm::vec3(LaneX(b), boom_y, z), pair[1]);
            }
        }

        // Set last, because the bomb filter above still needs the lane of the note before.
        previousLane = lane;
    }

    list.insert(list.end(), std::make_move_iterator(addRhythms.begin()), std::make_move_iterator(addRhythms.end()));
    // Stable: a bomb follows its note, and notes of equal time keep the map's order.
    SortByTime(list);
    addRhythms.clear();
    isPosOk = true;
    return static_cast<int>(list.size());
}
