#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Texture2D;
class Transform;
} // namespace engine
namespace engine::ui {
class RectTransform;
}
class AwardSliderImg;
class AwardSliderLine;

// The gift progress bar: a point per win of the gift, joined by segments.
// It draws the wins collected and, after a winning run, fills one more; the
// win that completes the gift resets the progress and runs the completion
// action (the award chest).
class AwardSlider : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    static constexpr const char* kAlreadyKey = "already_award";
    static constexpr int kLose = 68;
    static constexpr float kLastPointScale = 1.17f;
    static constexpr glm::vec2 kLastNoLightSize{99.0f, 105.0f};

    float wid = 0, areaWid = 0;
    engine::Ref<engine::ui::RectTransform> my_Rt;
    float pointWid = 57, awardWid = 99, awardHeight = 105;
    std::shared_ptr<engine::Texture2D> lineYes, lineNo, awardYes, awardNo, awardLast, awardLastNoLight;
    // The glow over a collected point.
    std::shared_ptr<engine::Texture2D> pointLight;
    engine::Ref<engine::ui::RectTransform> parentAlready;

    void Awake() override;
    // Draws a gift of max wins with already collected and, unless the run
    // was lost, adds this win. A stored progress at or above max (the gift
    // before it was got elsewhere) counts as max - 1, so the gift can still
    // complete.
    void Init(int already, int max, bool win, std::function<void()> onComplete);

    // The width of one full segment for a gift of max wins.
    float SegmentWidth(int max) const;
    // The progress Init stores for these inputs.
    static int NextProgress(int already, int max, bool lost);

private:
    AwardSliderLine* AddLine(engine::Transform* parent, float width, const std::shared_ptr<engine::Texture2D>& sprite,
                             float fill);
    AwardSliderImg* AddPoint(engine::Transform* parent, const std::shared_ptr<engine::Texture2D>& sprite, glm::vec2 size,
                             bool childShown);
    float cursor_[2] = {0, 0}; // next free x on the background and the collected layer
};
