#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of an interface tree. A root canvas in a screen-space mode fills
// the screen; its widgets take part in pointer hit tests. World-space canvases
// are drawn in the scene and are not hit-tested.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;
    bool WantsFrameSteps() const override { return false; }
    void Awake() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders are drawn on top and hit first.
    int sortingOrder = 0;
    // A nested canvas sorts with its own order only when this is set;
    // otherwise it belongs to its parent canvas's order.
    bool overrideSorting = false;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order its widgets sort by: its own when it is a root or overrides
    // sorting, else its parent canvas's.
    int EffectiveSortingOrder() const;

    // The nearest enabled canvas on the object or above it.
    static Canvas* Of(const GameObject* object);
    // Every canvas that exists, in creation order (dying ones included), so
    // that hit tests and drawing find the roots without a walk over the world.
    static const std::vector<Canvas*>& All();

    static constexpr glm::vec2 kDefaultResolution{1080.0f, 1920.0f};
};

} // namespace engine::ui
