#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The loading bars of the two loading scenes fill at an even pace and show
// their value as a whole percentage.
class LoadingBar {
public:
    // Stops the running fill and starts one from where the bar stands.
    static void FillTo(engine::tween::Tween& running, engine::ui::Slider* bar, float end, float seconds);
    // "37%" for a bar at 0.375.
    static void ShowPercent(const engine::ui::Slider* bar, engine::ui::Text* text);
};
