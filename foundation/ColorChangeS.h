#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A text whose colour swings through a gradient with the game time.
class ColorChangeS : public engine::Component {
public:
    // Colours over 0 to 1, blended linearly between keys; white without keys.
    struct Gradient {
        struct Key {
            float time;
            glm::vec4 color;
        };
        std::vector<Key> keys; // in time order
        glm::vec4 Evaluate(float t) const;
    };

    Gradient Color;
    engine::Ref<engine::ui::Text> Image; // the text on its object, found at the start step

    void Start() override;
    void Update() override;
};
