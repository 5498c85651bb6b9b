#pragma once

namespace engine {
class Transform;
} // namespace engine

class SetBtnManager;

// The content of the hall's settings page ("SetPage"): the background
// "SetBg", the scroll view with the rows (calibration, steering, the four
// switches, language, rating, about) and the three sub-pages
// "MusicAlignment", "LR_Speed" and "Pingfen", inactive at first.
class SetPageBuilder {
public:
    // Sizes are the content's own units; the whole page is drawn kScale
    // times larger on the 1080 x 1920 canvas.
    static constexpr float kScale = 3.2f;
    static constexpr float kRowWidth = 320, kRowHeight = 36;
    // The calibration page's test clip in the package.
    static constexpr const char* kAlignmentClip = "Audio/alignment";

    static SetBtnManager* Build(engine::Transform* page);
};
