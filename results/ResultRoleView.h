#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

// Stands the result role where an interface rectangle of the screen is: each
// frame its object (the role's holder) goes to the world point behind the
// rectangle's lower middle, as far from the camera as makes a role of
// kRoleHeight as tall as the rectangle. So the role slides with the
// rectangle's tweens and the interface is laid out round it.
class ResultRoleView : public engine::Component {
public:
    static constexpr float kRoleHeight = 1.85f; // world units, feet to the top of the head

    engine::Ref<engine::ui::RectTransform> view;
    // The camera the role is seen through; the main camera, looked up once,
    // when none is set.
    engine::Ref<engine::Camera> camera;

    void LateUpdate() override;
};
