/*
 * Holds no state of its own: the helpers work on their arguments, and the few with a wider effect
 * write files, reseed the engine's generator or change a scene object or animator. Several are
 * thin layers over one worker: the extremes go through Pick, the FromCenter forms through the
 * plain scaling, the time spans through the double version. Scene and animator helpers accept a
 * null pointer and then do nothing or give an empty answer.
 */
#include "foundation/StaticUtlis.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"

using Clock = std::chrono::system_clock;

engine::AsyncOp<engine::Unit> StaticUtlis::WriteByteToFile(const std::string& path, std::string bytes) {
    return engine::Files::AppendAsync(path, std::move(bytes));
}

bool StaticUtlis::FloatIsZero(float x) { return std::fabs(x) < PRECISION; }

glm::vec3 StaticUtlis::SetX(glm::vec3 v, float x) {
    v.x = x;
    return v;
}

glm::vec2 StaticUtlis::SetX(glm::vec2 v, float x) {
    v.x = x;
    return v;
}

// fmod keeps the sign of the angle, so a negative remainder is lifted by one turn: -450 gives -90,
// then 270.
float StaticUtlis::AngleTo360(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative remainder rounds up to 360 itself.
    return a >= 360.0f ? 0.0f : a;
}

// The remainder lies strictly between -360 and 360, so one turn is enough: 270 becomes -90.
// Exactly 180 and -180 both stay, so one heading can come back with either sign.
float StaticUtlis::AngleTo180(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

// result is written in both cases, so after false it holds the infinity. 10 to the 39th is past
// the largest float and gives false.
bool StaticUtlis::TryPow(float value, float power, float& result) {
    result = std::pow(value, power);
    return !std::isinf(result);
}

namespace {
// Starts from the first element, which an empty span lacks, and swaps only for a better one; with
// the strict comparisons used below, ties keep the earlier element.
template <typename T, typename Better>
T Pick(std::span<const T> values, Better better) {
    if (values.empty()) throw std::invalid_argument("empty array");
    T best = values[0];
    for (T v : values.subspan(1))
        if (better(v, best)) best = v;
    return best;
}
} // namespace

int StaticUtlis::Max(std::span<const int> values) { return Pick(values, std::greater<int>()); }
int StaticUtlis::MIn(std::span<const int> values) { return Pick(values, std::less<int>()); }
float StaticUtlis::Max(std::span<const float> values) { return Pick(values, std::greater<float>()); }
float StaticUtlis::Min(std::span<const float> values) { return Pick(values, std::less<float>()); }

float StaticUtlis::Vector2Angle(glm::vec2 from, glm::vec2 to) {
    const double denominator = std::sqrt(double(glm::dot(from, from)) * double(glm::dot(to, to)));
    if (denominator < 1e-15) return 0.0f;
    // Rounding can push the quotient of parallel vectors just past 1, where acos gives NaN.
    const double cosine = std::clamp(double(glm::dot(from, to)) / denominator, -1.0, 1.0);
    const float angle = static_cast<float>(std::acos(cosine) * 180.0 / M_PI);
    // Positive for a counter-clockwise turn: from (1, 0) to (0, 1) it is 1 and the answer is -90.
    // For (1, 0) and (-1, 0) it is 0 and the answer is +180.
    const float crossZ = from.x * to.y - from.y * to.x;
    return crossZ > 0 ? -angle : angle;
}

// atan2 needs no normalising of from and to, as their lengths scale y and x alike. The axis length
// scales y alone, so the axis must be a unit vector. From (1, 0, 0) to (0, 0, 1) about (0, 1, 0),
// y is -1 and x is 0, which gives -90.
float StaticUtlis::Vector3Angle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    const float y = glm::dot(axis, glm::cross(from, to));
    const float x = glm::dot(from, to);
    return static_cast<float>(std::atan2(y, x) * 180.0 / M_PI);
}

namespace {
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
} // namespace

// Inside means on the same side of all three edges; accepting both signs lets the corners run
// either way round. For corners (0, 0), (4, 0), (0, 4) the point (1, 1) gives 4, 8, 4 and is
// inside.
bool StaticUtlis::IsInTriangle2D(glm::vec2 p, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2) {
    const float s0 = Cross(p0, p1, p), s1 = Cross(p1, p2, p), s2 = Cross(p2, p0, p);
    return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}

bool StaticUtlis::IsInTriangle3DPlaneXZ(glm::vec3 p, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
    auto xz = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    return IsInTriangle2D(xz(p), xz(p0), xz(p1), xz(p2));
}

float StaticUtlis::DistanceInPlaneXZ(glm::vec3 p1, glm::vec3 p2) {
    return glm::length(glm::vec2(p1.x - p2.x, p1.z - p2.z));
}

void StaticUtlis::ResetTransform(engine::Transform* t) {
    if (!t) return;
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
}

void StaticUtlis::Reset(engine::Transform* t) { ResetTransform(t); }

namespace {
glm::vec3 Mean(const std::vector<glm::vec3>& points) {
    glm::vec3 sum(0.0f);
    for (const auto& p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}
} // namespace

void StaticUtlis::ScalePosition(glm::vec3 centre, float scale, std::vector<glm::vec3>& points) {
    for (auto& p : points) p = (p - centre) * scale;
}

void StaticUtlis::ScalePositionZ(glm::vec3 centre, float scale, std::vector<glm::vec3>& points) {
    for (auto& p : points) p.z = (p.z - centre.z) * scale;
}

// The mean is worked out before any point moves, and the result is centred on the origin: x values
// 2 and 4 at scale 2 become -2 and 2.
void StaticUtlis::ScalePositionFromCenter(float scale, std::vector<glm::vec3>& points) {
    ScalePosition(Mean(points), scale, points);
}

void StaticUtlis::ScalePositionZFromCenter(float scale, std::vector<glm::vec3>& points) {
    ScalePositionZ(Mean(points), scale, points);
}

bool StaticUtlis::IsMatch(std::span<const int> a, std::span<const int> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::string StaticUtlis::ToLogString(std::span<const int> values) {
    std::string out;
    for (int v : values) out += std::to_string(v) + "\t";
    return out;
}

long long StaticUtlis::TimeStampNow() { return DateTimeToTimeStamp(Clock::now()); }

long long StaticUtlis::DateTimeToTimeStamp(Clock::time_point date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

Clock::time_point StaticUtlis::TimeStampToDateTime(long long seconds) {
    return Clock::time_point(std::chrono::seconds(seconds));
}

Clock::time_point StaticUtlis::ZeroTimeStampDateTime() { return TimeStampToDateTime(0); }

double StaticUtlis::CalculateTimeSpanDoubleValue(Clock::time_point first, Clock::time_point second) {
    return std::chrono::duration<double>(second - first).count();
}

int StaticUtlis::CalculateTimeSpanIntValue(Clock::time_point first, Clock::time_point second) {
    return static_cast<int>(CalculateTimeSpanDoubleValue(first, second));
}

float StaticUtlis::CalculateTimeSpanFloatValue(Clock::time_point first, Clock::time_point second) {
    return static_cast<float>(CalculateTimeSpanDoubleValue(first, second));
}

bool StaticUtlis::IsSameDay(Clock::time_point a, Clock::time_point b) {
    auto local = [](Clock::time_point t) {
        std::time_t c = Clock::to_time_t(t);
        std::tm tm{};
        // Fills the caller's own struct; localtime's shared buffer could not hold the two results
        // compared below.
        localtime_r(&c, &tm);
        return tm;
    };
    const std::tm x = local(a), y = local(b);
    return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon && x.tm_mday == y.tm_mday;
}

void StaticUtlis::SetTag(engine::GameObject* object, const std::string& tag) {
    if (object) object->tag = tag;
}

void StaticUtlis::SetLayer(engine::GameObject* object, int layer, const std::vector<engine::GameObject*>& skip) {
    if (!object) return;
    object->layer = layer;
    for (engine::Transform* child : object->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (std::find(skip.begin(), skip.end(), go) != skip.end()) continue;
        // skip is not passed down, so a listed object is spared only as a direct child of the
        // first object; deeper down it still gets the layer.
        SetLayer(go, layer);
    }
}

engine::AsyncOp<bool> StaticUtlis::CopyFileToAsync(const std::string& source, const std::string& destination,
                                                   bool overwrite) {
    engine::AsyncOp<bool> op;
    // Read on the calling thread and before the overwrite test, so an unreadable source fails even
    // when the destination already exists.
    std::optional<std::string> bytes = engine::Files::ReadAll(source);
    if (!bytes) {
        op.Fail("cannot read " + source);
        return op;
    }
    if (!overwrite && engine::Files::Exists(destination)) {
        op.Complete(true);
        return op;
    }
    // Written beside the target and renamed, so a reader never sees half a copy.
    engine::Files::WriteAtomicAsync(destination, std::move(*bytes))
        .Then([op](const engine::AsyncOp<engine::Unit>& write) mutable {
            if (write.Succeeded())
                op.Complete(true);
            else
                op.Fail(write.Error());
        });
    return op;
}

void StaticUtlis::ResetRandomState() {
    std::random_device device;
    // random_device may be deterministic on some platforms, so the clock is mixed in to vary the
    // seed.
    std::mt19937 fresh(device() ^ static_cast<std::uint32_t>(Clock::now().time_since_epoch().count()));
    engine::Random::InitState(fresh());
}

// The product acts from right to left. With scale 2, a quarter turn about z and position (5, 0,
// 0), the point (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
glm::mat4 StaticUtlis::CreateMatrix4X4(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

glm::vec3 StaticUtlis::LocalToWorldPoint(const glm::mat4& matrix, glm::vec3 point) {
    return glm::vec3(matrix * glm::vec4(point, 1.0f));
}

// The matrix must be invertible, so no scale of zero. The inverse is worked out anew on every
// call.
glm::vec3 StaticUtlis::WorldToLocalPoint(const glm::mat4& matrix, glm::vec3 point) {
    return glm::vec3(glm::inverse(matrix) * glm::vec4(point, 1.0f));
}

// A w of 0 cancels the translation, but scale still applies, so a unit direction can change
// length.
glm::vec3 StaticUtlis::LocalToWorldDirection(const glm::mat4& matrix, glm::vec3 direction) {
    return glm::vec3(matrix * glm::vec4(direction, 0.0f));
}

glm::vec3 StaticUtlis::WorldToLocalDirection(const glm::mat4& matrix, glm::vec3 direction) {
    return glm::vec3(glm::inverse(matrix) * glm::vec4(direction, 0.0f));
}

void StaticUtlis::BothLiner(engine::AnimationCurve& curve) {
    auto& keys = curve.keys;
    const std::size_t n = keys.size();
    auto slope = [&keys](std::size_t a, std::size_t b) {
        const float dt = keys[b].time - keys[a].time;
        // Two keys at one time have no finite slope and count as flat. Keys (0, 0), (2, 4), (3, 4)
        // give the middle one an in-tangent of 2 and an out-tangent of 0.
        return dt != 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    for (std::size_t i = 0; i < n; ++i) {
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
        keys[i].outTangent = i + 1 < n ? slope(i, i + 1) : 0.0f;
    }
}

float StaticUtlis::GetClipLength(const engine::Animator* animator, const std::string& clipName) {
    return animator ? animator->ClipLength(clipName) : 0.0f;
}

std::vector<StaticUtlis::AnimClip> StaticUtlis::GetAnimatorClips(const engine::Animator* animator) {
    return animator ? animator->Clips() : std::vector<AnimClip>{};
}

std::map<std::string, StaticUtlis::AnimClip> StaticUtlis::GetAnimatorClipsToDic(const engine::Animator* animator) {
    std::map<std::string, AnimClip> byName;
    for (AnimClip& clip : GetAnimatorClips(animator)) byName.emplace(clip.name, clip);
    return byName;
}

bool StaticUtlis::IsPlayingAnimClip(const engine::Animator* animator, const std::string& clipName, int layer) {
    return animator && layer == 0 && animator->IsPlaying(clipName);
}

void StaticUtlis::RebuildInstantiateAnimatorClips(engine::Animator* animator, const std::vector<AnimClip>& allClips,
                                                  const std::string& clipName) {
    if (!animator) return;
    std::map<std::string, AnimClip> byName;
    for (const AnimClip& clip : allClips)
        if (!byName.emplace(clip.name, clip).second) engine::Log::Error("存在同名的动画片段：" + clip.name);
    for (const AnimClip& own : animator->Clips()) {
        if (!clipName.empty() && own.name != clipName) continue;
        auto source = byName.find(own.name);
        // The length comes from allClips while the animator's own realTime setting is kept; a clip
        // that allClips does not list is left as it was.
        if (source != byName.end()) animator->AddClip(own.name, source->second.seconds, own.realTime);
    }
}
