#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiVertex.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The triangles of interface pictures, three vertices each, on the screen.
// `toScreen` maps the rectangle's own space (relative to its pivot) to the
// screen; `local` is the rectangle in that space. Nothing is added for a
// rectangle of no area or a map that flattens it (scale 0).
class UiMesh {
public:
    // uv is the part of the picture drawn over the whole rectangle.
    static void Quad(std::vector<UiVertex>& out, const glm::mat3& toScreen, Rect local, Rect uv,
                     glm::vec4 color);
    // Every image type: simple, sliced (the picture's border stays its size),
    // tiled (the picture repeats at its own size; the texture must wrap;
    // with a border, the border stays at the edges and the centre repeats),
    // filled (horizontal, vertical, radial 90 / 180 / 360 by fillAmount),
    // with preserveAspect for simple and filled. A picture-less image is a
    // plain rectangle.
    static void Image(std::vector<UiVertex>& out, const ui::Image& image, const glm::mat3& toScreen, Rect local,
                      glm::vec4 color);

    // The rectangle a picture of this size takes inside local when its
    // shape is kept, placed by the pivot.
    static Rect FitAspect(Rect local, glm::vec2 pictureSize, glm::vec2 pivot);
    // False when the map flattens everything (a scale of 0 somewhere).
    static bool Visible(const glm::mat3& toScreen, Rect local);
};

} // namespace engine::ui
