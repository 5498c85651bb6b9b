#pragma once
#include <chrono>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/AsyncOp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/TypeName.h"

// Numeric, vector, time and hierarchy helpers, and the cache's file append.
class StaticUtlis {
public:
    // The tolerance of FloatIsZero.
    static constexpr float PRECISION = 0.001f;

    // Appends the bytes to the file (folder and file are created when
    // missing; an existing file is never truncated). Completes on the main
    // thread, failed with the reason when the write did not happen.
    static engine::AsyncOp<engine::Unit> WriteByteToFile(const std::string& path, std::string bytes);

    // |x| < PRECISION, strictly.
    static bool FloatIsZero(float x);
    static glm::vec3 SetX(glm::vec3 v, float x);
    static glm::vec2 SetX(glm::vec2 v, float x);

    // Lays the objects (scene objects or components) out in the x-z plane:
    // columns 0 puts them along z, -1 along -x, otherwise row i / columns on x
    // and column i % columns on z, gap apart. Heights stay as they are.
    template <typename T>
    static void GridLayout(int columns, float gap, const std::vector<T*>& objects) {
        for (std::size_t n = 0; n < objects.size(); ++n) {
            if (!objects[n]) continue;
            engine::Transform* t = objects[n]->transform();
            glm::vec3 p = t->localPosition();
            int i = static_cast<int>(n);
            if (columns == 0) {
                p.x = 0;
                p.z = i * gap;
            } else if (columns == -1) {
                p.x = -i * gap;
                p.z = 0;
            } else {
                p.x = static_cast<float>(i / columns) * gap;
                p.z = static_cast<float>(i % columns) * gap;
            }
            t->SetLocalPosition(p);
        }
    }

    // Into [0, 360) and [-180, 180].
    static float AngleTo360(float angle);
    static float AngleTo180(float angle);

    // result = value ^ power; false when that is infinite.
    static bool TryPow(float value, float power, float& result);

    // Largest or smallest element; an empty array is a programming error.
    static int Max(std::span<const int> values);
    static int MIn(std::span<const int> values);
    static float Max(std::span<const float> values);
    static float Min(std::span<const float> values);

    // Degrees between the vectors, negative when the turn from the first to
    // the second is counter-clockwise; 0 when either is (almost) zero.
    static float Vector2Angle(glm::vec2 from, glm::vec2 to);
    // Signed degrees from the first to the second about the axis.
    static float Vector3Angle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

    // Strictly inside (points on an edge are outside).
    static bool IsInTriangle2D(glm::vec2 p, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2);
    static bool IsInTriangle3DPlaneXZ(glm::vec3 p, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);

    static float DistanceInPlaneXZ(glm::vec3 p1, glm::vec3 p2);

    // Local position and rotation to zero, scale to one.
    static void ResetTransform(engine::Transform* t);
    static void Reset(engine::Transform* t);

    // Each point becomes (point - centre) * scale (only its z for the Z forms);
    // the FromCenter forms use the points' mean as the centre.
    static void ScalePosition(glm::vec3 centre, float scale, std::vector<glm::vec3>& points);
    static void ScalePositionZ(glm::vec3 centre, float scale, std::vector<glm::vec3>& points);
    static void ScalePositionFromCenter(float scale, std::vector<glm::vec3>& points);
    static void ScalePositionZFromCenter(float scale, std::vector<glm::vec3>& points);

    // Same length and the same elements in order.
    static bool IsMatch(std::span<const int> a, std::span<const int> b);
    // Each number followed by a tab.
    static std::string ToLogString(std::span<const int> values);

    // Whole seconds since 1970-01-01 00:00 UTC (truncated towards zero).
    static long long TimeStampNow();
    static long long DateTimeToTimeStamp(std::chrono::system_clock::time_point date);
    static std::chrono::system_clock::time_point TimeStampToDateTime(long long seconds);
    static std::chrono::system_clock::time_point ZeroTimeStampDateTime();

    // Seconds from the first date to the second.
    static double CalculateTimeSpanDoubleValue(std::chrono::system_clock::time_point first,
                                               std::chrono::system_clock::time_point second);
    static int CalculateTimeSpanIntValue(std::chrono::system_clock::time_point first,
                                         std::chrono::system_clock::time_point second);
    static float CalculateTimeSpanFloatValue(std::chrono::system_clock::time_point first,
                                             std::chrono::system_clock::time_point second);
    // The same local calendar day.
    static bool IsSameDay(std::chrono::system_clock::time_point a, std::chrono::system_clock::time_point b);

    static void SetTag(engine::GameObject* object, const std::string& tag);
    // The object and its whole subtree, except the subtrees of the listed
    // direct children.
    static void SetLayer(engine::GameObject* object, int layer,
                         const std::vector<engine::GameObject*>& skip = {});

    // A new object under parent, named after T, carrying a new T.
    template <typename T>
    static T* CreatManager(engine::Transform* parent) {
        std::string name = FullTypeName<T>();
        if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
        return engine::GameObject::Create(name, parent)->template AddComponent<T>();
    }

    // Copies source to destination in the background; completes on the main
    // thread with true, or failed when the source cannot be read or the copy
    // cannot be written. An existing destination is kept as it is unless
    // overwrite is set.
    static engine::AsyncOp<bool> CopyFileToAsync(const std::string& source, const std::string& destination,
                                                 bool overwrite);

    // Transform conversions through a matrix of position, rotation and scale
    // (scale first, then rotation, then translation).
    static glm::mat4 CreateMatrix4X4(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
    static glm::vec3 LocalToWorldPoint(const glm::mat4& matrix, glm::vec3 point);
    static glm::vec3 WorldToLocalPoint(const glm::mat4& matrix, glm::vec3 point);
    // Directions ignore the translation.
    static glm::vec3 LocalToWorldDirection(const glm::mat4& matrix, glm::vec3 direction);
    static glm::vec3 WorldToLocalDirection(const glm::mat4& matrix, glm::vec3 direction);

    // Every key's in-tangent becomes the slope from the previous key and its
    // out-tangent the slope to the next one (0 at the ends): the curve then
    // runs straight from key to key.
    static void BothLiner(engine::AnimationCurve& curve);

    // Animation clips of an animator, by name. A missing animator or clip
    // reads as none (length 0).
    using AnimClip = engine::Animator::ClipInfo;
    static float GetClipLength(const engine::Animator* animator, const std::string& clipName);
    static std::vector<AnimClip> GetAnimatorClips(const engine::Animator* animator);
    static std::map<std::string, AnimClip> GetAnimatorClipsToDic(const engine::Animator* animator);
    // Only the one layer the stand-in animator has, layer 0, can play.
    static bool IsPlayingAnimClip(const engine::Animator* animator, const std::string& clipName, int layer = 0);
    // Gives the animator its own copy of the named clip from allClips, or of
    // every clip it has when clipName is empty, so that one object's clip can
    // be changed without touching the others. Two clips of one name in
    // allClips log an error; the first one counts.
    static void RebuildInstantiateAnimatorClips(engine::Animator* animator, const std::vector<AnimClip>& allClips,
                                                const std::string& clipName = "");

    // Reseeds the game's generator from a fresh system source.
    static void ResetRandomState();
};
