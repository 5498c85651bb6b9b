#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

// One segment of the gift progress bar, filled from the left.
class AwardSliderLine : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    static constexpr float kFill = 0.2f;
    engine::Ref<engine::ui::RectTransform> m_rt;
    engine::Ref<engine::ui::Image> img;

    void Awake() override;
    // The fill goes to 1, then action.
    void Anim(std::function<void()> action);
};
