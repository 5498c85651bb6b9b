#pragma once
#include <functional>
#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
} // namespace engine::ui

namespace engine::tween {

namespace detail {
Tween Make(std::unique_ptr<Plugin> plugin, float duration, const Object* target, Ease ease = Ease::OutQuad);
}

// Any value from getter to end through setter: float, int (rounded),
// glm::vec2, glm::vec3, glm::vec4. It has no target: bind it to its owner
// with SetLink so that it dies with it.
//   To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 3.0f)
template <typename T, typename Getter, typename Setter>
Tween To(Getter getter, Setter setter, T end, float duration) {
    auto plugin = std::make_unique<detail::ValuePlugin<T>>(std::function<T()>(std::move(getter)),
                                                           std::function<void(T)>(std::move(setter)), end);
    return detail::Make(std::move(plugin), duration, nullptr);
}

// How a rotation reaches its end angles: Fast takes each axis the short way
// round (at most 180 degrees); FastBeyond360 goes by the plain difference, so
// 360 turns once.
enum class RotateMode { Fast, FastBeyond360 };

// Tweens on a target: each dies with its target. A null target gives an empty handle.
Tween Fade(ui::CanvasGroup* group, float endAlpha, float duration);
Tween Fade(ui::Graphic* graphic, float endAlpha, float duration); // Image, RawImage, Text
Tween Color(ui::Graphic* graphic, glm::vec4 endColor, float duration);
Tween FillAmount(ui::Image* image, float end, float duration);
Tween Value(ui::Slider* slider, float end, float duration); // through SetValue: listeners run

Tween Scale(Transform* t, glm::vec3 end, float duration);
Tween Scale(Transform* t, float end, float duration); // the same on all three axes
Tween LocalMove(Transform* t, glm::vec3 end, float duration);
Tween LocalMoveX(Transform* t, float end, float duration);
Tween LocalMoveY(Transform* t, float end, float duration);
Tween LocalMoveZ(Transform* t, float end, float duration);
Tween Move(Transform* t, glm::vec3 end, float duration); // world position
Tween MoveX(Transform* t, float end, float duration);
Tween MoveY(Transform* t, float end, float duration);
Tween MoveZ(Transform* t, float end, float duration);
// Euler angles in degrees.
Tween LocalRotate(Transform* t, glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform* t, glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// Shakes the local rotation about its start and returns to it: vibrato
// swings per second, each up to strength degrees per axis (less by up to
// `randomness` / 180 of it, drawn from engine::Random), fading out over the
// duration when fadeOut is set.
Tween ShakeRotation(Transform* t, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
// The same for the local scale, each axis by up to strength.
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

Tween AnchorPos(ui::RectTransform* rt, glm::vec2 end, float duration);
Tween AnchorPosX(ui::RectTransform* rt, float end, float duration);
Tween AnchorPosY(ui::RectTransform* rt, float end, float duration);
Tween SizeDelta(ui::RectTransform* rt, glm::vec2 end, float duration);

} // namespace engine::tween
