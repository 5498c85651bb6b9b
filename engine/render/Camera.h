#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A view of the scene from its object's transform, looking along the
// object's forward (+z) with +y up. It draws onto the screen the interface
// is laid out on (SystemInfo's screen, 1080 x 1920 headless), so its screen
// points are the pointer's and the canvas's units: x right, y up, origin at
// the bottom left.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    bool WantsFrameSteps() const override { return false; }

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height, world units
    glm::vec4 backgroundColor{0.07f, 0.06f, 0.16f, 1.0f};
    // Higher depths draw later (on top).
    int depth = 0;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's own space (OpenGL convention: looking down -z).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // (x, y) in screen pixels, z the distance in front of the camera in
    // world units (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The same with x and y from 0 to 1 across the view.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The world point at screen (x, y) and z units in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    // The enabled camera of the live scene tagged "MainCamera" or, failing
    // that, on the object named "Main Camera"; null when there is none.
    static Camera* main();
};

} // namespace engine
