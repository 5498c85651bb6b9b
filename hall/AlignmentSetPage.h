#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
namespace ui {
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

// The audio latency calibration sub-page ("MusicAlignment"): a line falls
// down the background in exactly the test clip's length while the clip
// plays, again and again, and the player moves a marker to where he hears
// the beat; the offset goes in steps of 0.02 s from -0.7 to 0.5.
class AlignmentSetPage : public engine::Component {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kMax = 0.5f;
    static constexpr float kMin = -0.7f;
    static constexpr float kStepsOfTravel = 150.0f; // one step moves the marker 1/150 of the line's travel

    engine::Ref<engine::ui::RectTransform> baseBg, line, pLine, pLineU, pLineB;
    float baseY = 0, stopY = 0;
    glm::vec2 basePos{0.0f};
    glm::vec2 offsetV{0.0f};
    engine::Ref<engine::ui::RectTransform> lineClone;
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::ui::Text> timeUI;
    float offset = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void addBtn();
    void subBtn();
    void LineClone();
    void OnBtnConfirm();

    // The offset as shown: two decimals and "s" ("0.02s").
    static std::string OffsetText(float offset);

private:
    void ShowOffset();
    void ResumeHall();

    bool found_ = false;
    bool validClip_ = false; // a clip with a length: without one nothing moves
    float markerY_ = 0, heightU_ = 0, heightB_ = 0;
    // The hall's music was playing when the page paused it.
    bool pausedHall_ = false;
};
