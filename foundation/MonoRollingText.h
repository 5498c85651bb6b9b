#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
class Text;
}

// Where a text that fits its view is placed.
enum class RollingTextBeginPosEnum { LeftEdge = 0, RightEdge = 1, Mid = 2, FirstPlace = 3 };

// A marquee: a text wider than its clipping view scrolls to the left while
// rolling is on, and re-enters from the right once it has left. A text that
// fits is placed by beginPosEnum and never moves.
class MonoRollingText : public engine::Component {
public:
    // World units per second of game time. The interface's world unit is
    // the canvas's reference pixel, so every marquee of the game (the song
    // rows', the run's top bar, the result card's) moves about a sixth of
    // the screen's width a second.
    static constexpr float kRollSpeed = 180.0f;

    engine::Ref<engine::ui::RectTransform> ViewRect;
    engine::Ref<engine::ui::RectTransform> TextRect; // a child moved inside the view
    float rollSpeed = kRollSpeed;
    RollingTextBeginPosEnum beginPosEnum = RollingTextBeginPosEnum::LeftEdge;
    bool isRolling = false;
    bool hasBeenCalculatePos = false;
    float xLeft = 0.0f;  // a scrolling text past this local x...
    float xRight = 0.0f; // ...comes back here

    void Update() override;
    void BeginRolling();
    // With isFirstPos the text goes back to its start position at once.
    void StopRolling(bool isFirstPos);

    // Sets the text, then gives its rectangle the width of its words, as a
    // size fitter would, so that a marquee can tell a text too wide for its
    // view. A null text does nothing.
    static void ShowFitted(engine::ui::Text* text, const std::string& value);

private:
    // Places the text; false while the text has no width yet. Throws
    // std::logic_error for a beginPosEnum outside the four.
    bool CalculatePos();
};
