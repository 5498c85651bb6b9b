/*
 * Moves the role's holder every frame so that the role lines up with an interface rectangle in
 * place and size.
 */
#include "results/ResultRoleView.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void ResultRoleView::LateUpdate() {
    engine::ui::RectTransform* rt = view.get();
    if (!camera) camera = engine::Camera::main();
    engine::Camera* cam = camera.get();
    // An orthographic camera shows the same size at any distance, so there is no distance to solve
    // for.
    if (!rt || !cam || cam->orthographic) return;
    const engine::ui::Rect r = rt->GetScreenRect();
    if (r.height <= 0.0f) return;
    // The canvas and the camera share the screen (1080 x 1920 headless).
    const float viewHeight = 2.0f * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    // With a 60 degree view, 1920 pixels and a rectangle 480 high, this is 1.85 * 1920 / (480 *
    // 1.155), about 6.4 units.
    const float distance = kRoleHeight * static_cast<float>(cam->pixelHeight()) / (r.height * viewHeight);
    transform()->SetPosition(cam->ScreenToWorldPoint({r.x + r.width * 0.5f, r.y, distance}));
}
