#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A picture standing in the scene: drawn on the object's x-y plane, one
// world unit per pixelsPerUnit pixels, centred on the object, tinted by
// colour. Like MeshRenderer, it only holds state; the window draws it.
class SpriteRenderer : public Component {
public:
    bool WantsFrameSteps() const override { return false; }

    std::shared_ptr<Texture2D> sprite;
    glm::vec4 color{1.0f};
    float pixelsPerUnit = 100.0f;
};

} // namespace engine
