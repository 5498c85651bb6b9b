#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/SystemInfo.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

// Made in creation order, so the registry stays sorted by id.
Camera::Camera() { Registry().push_back(this); }
Camera::~Camera() { std::erase(Registry(), this); }

int Camera::pixelWidth() const { return SystemInfo::screenWidth(); }
int Camera::pixelHeight() const { return SystemInfo::screenHeight(); }
float Camera::aspect() const {
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The scene's +z is forward; the camera space of the projection looks
    // down -z, so z flips on the way in. Scale is not part of a view.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    // A point in the camera's plane has no projection; keep it finite.
    float w = clip.w != 0.0f ? clip.w : 1e-6f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec2 ndc(screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f,
                  screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f);
    glm::vec3 view;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        view = {ndc.x * w, ndc.y * h, -screen.z};
    } else {
        float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        view = {ndc.x * t * aspect() * screen.z, ndc.y * t * screen.z, -screen.z};
    }
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1.0f));
}

Camera* Camera::main() {
    Camera* named = nullptr;
    for (Camera* cam : Registry()) {
        if (cam->IsDestroying() || !cam->isActiveAndEnabled()) continue;
        if (cam->gameObject()->tag == "MainCamera") return cam;
        if (!named && cam->gameObject()->name() == "Main Camera") named = cam;
    }
    return named;
}

} // namespace engine
