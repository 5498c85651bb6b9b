/*
 * Finds the text once in Start, then recolours it each Update from the gradient at |cos(time)|,
 * which stays within 0 to 1 and repeats every pi seconds.
 */
#include "foundation/ColorChangeS.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

glm::vec4 ColorChangeS::Gradient::Evaluate(float t) const {
    if (keys.empty()) return glm::vec4(1.0f);
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        float span = b.time - a.time;
        // Here t lies past a and not past b: keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
        float f = span > 0.0f ? (t - a.time) / span : 1.0f;
        return a.color + (b.color - a.color) * f;
    }
    return keys.back().color;
}

void ColorChangeS::Start() { Image = gameObject()->GetComponent<engine::ui::Text>(); }

void ColorChangeS::Update() {
    if (auto* text = Image.get()) text->color = Color.Evaluate(std::fabs(std::cos(engine::Time::time())));
}
