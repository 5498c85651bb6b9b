/*
 * Builds ready-made tweens for common properties of interface objects and transforms. Each
 * function packs how a property is read and written into a plugin, and Make wraps that in a core,
 * hands it to TweenManager and returns a handle on it. Nothing is read here: the plugin's Capture
 * takes the start value when the tween starts, and Apply then writes a value for each eased
 * position. Plugins hold their target through a Ref, so a step after the target is gone writes
 * nothing. Plain values share one generic route; rotations and shakes have plugins of their own.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::tween {
namespace detail {

// The returned handle shares the core given to the manager, so settings chained on it still reach
// the running tween. A negative duration becomes 0, and a null target leaves id 0, meaning no
// object to die with.
Tween Make(std::unique_ptr<Plugin> plugin, float duration, const Object* target, Ease ease) {
    auto core = std::make_shared<TweenCore>();
    core->plugin = std::move(plugin);
    core->duration = duration < 0 ? 0 : duration;
    core->target = target ? target->Id() : 0;
    core->ease = ease;
    TweenManager::Add(core);
    return Tween(core);
}

} // namespace detail

namespace {

// A tween of one property of a target, read and written through a Ref so
// that nothing touches the target once it is gone.
template <typename T, typename V, typename Get, typename Set>
Tween On(T* target, V end, float duration, Get get, Set set) {
    if (!target) return {};
    Ref<T> ref(target);
    // Both lambdas outlive this call, so they copy ref, get and set. A get or set passed in must
    // not capture locals by reference.
    auto plugin = std::make_unique<detail::ValuePlugin<V>>(
        [ref, get]() -> V {
            T* t = ref.get();
            // V{} only satisfies the return type: once the target is gone the setter drops every
            // write, so this start value is never shown.
            return t ? get(*t) : V{};
        },
        [ref, set](V v) {
            if (T* t = ref.get()) set(*t, v);
        },
        end);
    return detail::Make(std::move(plugin), duration, target);
}

// fmod keeps the sign and leaves less than one full turn, so a single correction is enough: 270
// gives -90, -190 gives 170, and 540 gives 180. Exactly 180 or -180 stays as it is.
float Wrap180(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

struct RotatePlugin : detail::Plugin {
    Ref<Transform> ref;
    bool world;
    RotateMode mode;
    glm::vec3 end, start{0.0f}, change{0.0f};

    RotatePlugin(Transform* t, bool w, RotateMode m, glm::vec3 e) : ref(t), world(w), mode(m), end(e) {}
    glm::vec3 Read(Transform& t) const {
        return world ? glm::degrees(glm::eulerAngles(t.rotation())) : t.localEulerAngles();
    }
    // Only an absolute Fast turn is shortened; a relative one keeps its full offset, so a relative
    // 360 still turns once.
    void Capture(bool relative) override {
        if (Transform* t = ref.get()) start = Read(*t);
        change = relative ? end : end - start;
        if (mode == RotateMode::Fast && !relative) {
            // A rotation read back as angles comes in one of two equal forms,
            // (x, y, z) and (x + 180, 180 - y, z + 180); (0, 180, 0) reads as
            // (180, 0, 180). Start from the form nearer the end, so a half
            // turn about y stays a turn about y instead of a tumble.
            const glm::vec3 other{start.x + 180.0f, 180.0f - start.y, start.z + 180.0f};
            // Start (180, 0, 180) with end (0, 90, 0): a is (-180, 90, -180), 450 degrees in all.
            // The other form is (360, 180, 360), so b is (0, -90, 0), only 90, and y alone turns
            // from 180 to 90.
            glm::vec3 a, b;
            for (int i = 0; i < 3; ++i) a[i] = Wrap180(change[i]), b[i] = Wrap180(end[i] - other[i]);
            const float wayA = std::fabs(a.x) + std::fabs(a.y) + std::fabs(a.z);
            const float wayB = std::fabs(b.x) + std::fabs(b.y) + std::fabs(b.z);
            // The small margin keeps the form as read when both ways are equal but for rounding.
            // The last angles may differ from end by whole turns, which is the same orientation.
            if (wayB < wayA - 1e-3f) start = other, change = b;
            else change = a;
        }
    }
    // Blends the angles, not quaternions: a quaternion blend could not show a turn of 360, since
    // its two ends are the same orientation.
    void Apply(float e) override {
        Transform* t = ref.get();
        if (!t) return;
        glm::vec3 euler = start + change * e;
        if (world)
            t->SetRotation(glm::quat(glm::radians(euler)));
        else
            t->SetLocalEulerAngles(euler);
    }
};

// Shakes the local rotation (angles) or the local scale of a transform.
struct ShakePlugin : detail::Plugin {
    enum class Of { Rotation, Scale };
    Ref<Transform> ref;
    Of of;
    float duration;
    glm::vec3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    glm::vec3 start{0.0f};
    std::vector<glm::vec3> offsets; // the swings, then back to 0

    ShakePlugin(Transform* t, Of what, float d, glm::vec3 s, int v, float r, bool f)
        : ref(t), of(what), duration(d), strength(s), vibrato(v), randomness(r), fadeOut(f) {}
    // The flag is ignored because a shake ends where it began. The path is cleared first, so
    // capturing again draws a new one instead of lengthening the old.
    void Capture(bool) override {
        if (Transform* t = ref.get()) start = of == Of::Scale ? t->localScale() : t->localEulerAngles();
        // Vibrato 10 over 0.5 seconds gives 5 swings, hence 7 points with the zeros at both ends.
        // At least two swings are made, even for a zero duration.
        int swings = std::max(2, static_cast<int>(std::round(vibrato * duration)));
        // Randomness 90 gives a spread of 0.5, so each axis swings between half and full strength;
        // 0 gives full strength every time.
        float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
        offsets.clear();
        offsets.push_back(glm::vec3(0.0f));
        for (int i = 0; i < swings; ++i) {
            // Five fading swings scale by 1, 0.8, 0.6, 0.4 and 0.2. The last is not zero, so the
            // closing point is what brings the shake home.
            float fade = fadeOut ? static_cast<float>(swings - i) / swings : 1.0f;
            float sign = i % 2 == 0 ? 1.0f : -1.0f;
            glm::vec3 o;
            for (int a = 0; a < 3; ++a) o[a] = sign * strength[a] * fade * Random::Range(1.0f - spread, 1.0f);
            offsets.push_back(o);
        }
        offsets.push_back(glm::vec3(0.0f));
    }
    void Apply(float e) override {
        Transform* t = ref.get();
        if (!t || offsets.size() < 2) return;
        // The clamp matters because a custom ease can pass beyond 0..1, which would index outside
        // the path. With 7 points, 0.25 gives 1.5: halfway between the first and second swing.
        float at = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
        // At the very end the index would be the last point, with none after it; the cap uses the
        // last segment with f = 1 instead.
        std::size_t i = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
        float f = at - static_cast<float>(i);
        const glm::vec3 v = start + offsets[i] + (offsets[i + 1] - offsets[i]) * f;
        if (of == Of::Scale)
            t->SetLocalScale(v);
        else
            t->SetLocalEulerAngles(v);
    }
};

} // namespace

Tween Fade(ui::CanvasGroup* group, float endAlpha, float duration) {
    return On(group, endAlpha, duration, [](ui::CanvasGroup& g) { return g.alpha; },
              [](ui::CanvasGroup& g, float v) { g.alpha = v; });
}

Tween Fade(ui::Graphic* graphic, float endAlpha, float duration) {
    return On(graphic, endAlpha, duration, [](ui::Graphic& g) { return g.color.a; },
              [](ui::Graphic& g, float v) { g.color.a = v; });
}

// Writes alpha too, so a Fade running on the same graphic competes with it and the later write in
// a frame stays.
Tween Color(ui::Graphic* graphic, glm::vec4 endColor, float duration) {
    return On(graphic, endColor, duration, [](ui::Graphic& g) { return g.color; },
              [](ui::Graphic& g, glm::vec4 v) { g.color = v; });
}

Tween FillAmount(ui::Image* image, float end, float duration) {
    return On(image, end, duration, [](ui::Image& i) { return i.fillAmount; },
              [](ui::Image& i, float v) { i.fillAmount = v; });
}

Tween Value(ui::Slider* slider, float end, float duration) {
    return On(slider, end, duration, [](ui::Slider& s) { return s.value(); },
              [](ui::Slider& s, float v) { s.SetValue(v); });
}

Tween Scale(Transform* t, glm::vec3 end, float duration) {
    return On(t, end, duration, [](Transform& x) { return x.localScale(); },
              [](Transform& x, glm::vec3 v) { x.SetLocalScale(v); });
}

// Each axis goes from its own start to the same end, so an uneven scale finishes even.
Tween Scale(Transform* t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

Tween LocalMove(Transform* t, glm::vec3 end, float duration) {
    return On(t, end, duration, [](Transform& x) { return x.localPosition(); },
              [](Transform& x, glm::vec3 v) { x.SetLocalPosition(v); });
}

namespace {
Tween LocalAxis(Transform* t, int axis, float end, float duration) {
    return On(t, end, duration, [axis](Transform& x) { return x.localPosition()[axis]; },
              [axis](Transform& x, float v) {
                  // The position is read afresh for each write, so the other two axes keep what
                  // other tweens or code gave them, and X and Y tweens can run together.
                  glm::vec3 p = x.localPosition();
                  p[axis] = v;
                  x.SetLocalPosition(p);
              });
}
// Writing world coordinates at each step holds this axis to its path even while a parent moves.
Tween WorldAxis(Transform* t, int axis, float end, float duration) {
    return On(t, end, duration, [axis](Transform& x) { return x.position()[axis]; },
              [axis](Transform& x, float v) {
                  glm::vec3 p = x.position();
                  p[axis] = v;
                  x.SetPosition(p);
              });
}
Tween Rotation(Transform* t, bool world, glm::vec3 end, float duration, RotateMode mode) {
    // This route bypasses On, so it needs its own null check.
    if (!t) return {};
    return detail::Make(std::make_unique<RotatePlugin>(t, world, mode, end), duration, t);
}
} // namespace

Tween LocalMoveX(Transform* t, float end, float duration) { return LocalAxis(t, 0, end, duration); }
Tween LocalMoveY(Transform* t, float end, float duration) { return LocalAxis(t, 1, end, duration); }
Tween LocalMoveZ(Transform* t, float end, float duration) { return LocalAxis(t, 2, end, duration); }

Tween Move(Transform* t, glm::vec3 end, float duration) {
    return On(t, end, duration, [](Transform& x) { return x.position(); },
              [](Transform& x, glm::vec3 v) { x.SetPosition(v); });
}

Tween MoveX(Transform* t, float end, float duration) { return WorldAxis(t, 0, end, duration); }
Tween MoveY(Transform* t, float end, float duration) { return WorldAxis(t, 1, end, duration); }
Tween MoveZ(Transform* t, float end, float duration) { return WorldAxis(t, 2, end, duration); }

Tween LocalRotate(Transform* t, glm::vec3 endEuler, float duration, RotateMode mode) {
    return Rotation(t, false, endEuler, duration, mode);
}

Tween Rotate(Transform* t, glm::vec3 endEuler, float duration, RotateMode mode) {
    return Rotation(t, true, endEuler, duration, mode);
}

Tween ShakeRotation(Transform* t, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return {};
    // Linear gives each swing equal time; the default OutQuad would rush the first swings and drag
    // out the last.
    return detail::Make(std::make_unique<ShakePlugin>(t, ShakePlugin::Of::Rotation, duration, strength, vibrato,
                                                      randomness, fadeOut),
                        duration, t, Ease::Linear);
}

Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!t) return {};
    // Strength is equal on all axes, but each draws its own random share, so the scale does not
    // stay uniform unless randomness is 0.
    return detail::Make(std::make_unique<ShakePlugin>(t, ShakePlugin::Of::Scale, duration, glm::vec3(strength), vibrato,
                                                      randomness, fadeOut),
                        duration, t, Ease::Linear);
}

Tween AnchorPos(ui::RectTransform* rt, glm::vec2 end, float duration) {
    // value() yields a plain vector; returning the member itself would need the deleted copy
    // constructor of AnchoredPosition.
    return On(rt, end, duration, [](ui::RectTransform& r) { return r.anchoredPosition.value(); },
              [](ui::RectTransform& r, glm::vec2 v) { r.anchoredPosition = v; });
}

Tween AnchorPosX(ui::RectTransform* rt, float end, float duration) {
    // The axis writes into localPosition, so this and LocalMoveX drive the same number and should
    // not run together on one object.
    return On(rt, end, duration, [](ui::RectTransform& r) { return r.anchoredPosition.x; },
              [](ui::RectTransform& r, float v) { r.anchoredPosition.x = v; });
}

Tween AnchorPosY(ui::RectTransform* rt, float end, float duration) {
    return On(rt, end, duration, [](ui::RectTransform& r) { return r.anchoredPosition.y; },
              [](ui::RectTransform& r, float v) { r.anchoredPosition.y = v; });
}

// Both components are replaced at each step, so other changes to sizeDelta during the tween are
// overwritten.
Tween SizeDelta(ui::RectTransform* rt, glm::vec2 end, float duration) {
    return On(rt, end, duration, [](ui::RectTransform& r) { return r.sizeDelta; },
              [](ui::RectTransform& r, glm::vec2 v) { r.sizeDelta = v; });
}

} // namespace engine::tween
