#pragma once
#include <any>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
} // namespace engine::ui
class LittleItem;

// Lays the older result screen's shown song rows out in its scroll view,
// sliding each in after the one before, and slides them out again when the
// screen closes.
class ResultContentAnim : public engine::Component {
public:
    static constexpr float kRowStep = 70, kFirstRow = 35; // row k at y = -70k - 35
    static constexpr float kShownX = -1;

    engine::Ref<engine::ui::RectTransform> content;
    float animTime = 0.2f;
    float delayTime = 0.05f;
    std::vector<engine::tween::Tween> tweenList;
    engine::Ref<engine::Transform> emptyParent;
    std::vector<engine::Ref<LittleItem>> littleItemList;
    engine::Ref<engine::ui::RectTransform> contentRectTransform;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    float litlen = 0;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // With a non-zero argument: the shown rows of littleItemList go under
    // content in order, each from the left of the view to x -1.
    void Anim(int layOut);
    // Where row k starts its slide (and ends the slide out).
    static glm::vec2 RowStart(int k, float littlex, float rowWidth);

private:
    void OnClose(const std::any&);
    std::vector<LittleItem*> Shown() const;
};
