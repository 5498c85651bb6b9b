#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A light that travels round a frame of six points, 0.7 s per leg, visible
// only on the leg from point 0 to point 1.
class LGCONTROL : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    static constexpr float kLegSeconds = 0.7f;

    std::array<glm::vec2, 6> paths{{{34.3f, 11.4f}, {-30.7f, 9.1f}, {-34.5f, 7.3f},
                                    {-34.5f, -10.0f}, {31.4f, -10.0f}, {34.3f, -6.5f}}};
    int targetIndex = 1;
    engine::Ref<engine::ui::Image> image;

    void Start() override;

private:
    void MoveTo(int index);
};
