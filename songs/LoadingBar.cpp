/*
 * Moves a loading slider by one linear tween at a time and prints its value.
 */
#include "songs/LoadingBar.h"

#include <cmath>

#include "engine/tween/Tweens.h"

void LoadingBar::FillTo(engine::tween::Tween& running, engine::ui::Slider* bar, float end, float seconds) {
    running.Kill();
    if (bar) running = engine::tween::Value(bar, end, seconds).SetEase(engine::tween::Ease::Linear);
}

void LoadingBar::ShowPercent(const engine::ui::Slider* bar, engine::ui::Text* text) {
    // Rounding down keeps "100%" for a full bar: 0.999 reads "99%".
    if (bar && text) text->text = std::to_string(static_cast<int>(std::floor(bar->value() * 100))) + "%";
}
