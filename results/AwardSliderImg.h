#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

// One point of the gift progress bar; its child lights up when reached.
class AwardSliderImg : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    static constexpr float kGrow = 0.2f;
    static constexpr float kLastScale = 1.4f;

    engine::Ref<engine::ui::RectTransform> m_rt;
    engine::Ref<engine::GameObject> child;
    engine::Ref<engine::ui::RectTransform> child_RT;
    engine::Ref<engine::ui::Image> img;

    void Awake() override;
    // Grows to 1, then lights its child (which grows to 1) and runs action.
    void Anim(std::function<void()> action = {});
    // The gift point: swells to 1.4 with an overshoot at both ends, then action.
    void Animlast(std::function<void()> action);
};
