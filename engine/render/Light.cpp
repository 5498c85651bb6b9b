/*
 * Holds the ambient colour in one static handed out by mutable reference; shutdown resets it in
 * place, so references stay valid.
 */
#include "engine/render/Light.h"

#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {
constexpr glm::vec3 kDefaultAmbient{0.35f, 0.35f, 0.45f};
}

glm::vec3& Light::ambient() {
    static glm::vec3 value = kDefaultAmbient;
    static const ShutdownHook hook([] { value = kDefaultAmbient; });
    return value;
}

} // namespace engine
