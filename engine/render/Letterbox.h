#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where the fixed-shape canvas sits in a window: the largest rectangle of
// its shape, centred, with bars on the two other sides. Pixels are the
// drawable's (top-left origin, as window events give them once scaled).
struct Letterbox {
    // The interface's reference screen (ui::Canvas::kDefaultResolution),
    // the canvas the window letterboxes.
    static constexpr glm::vec2 kReferenceCanvas{1080.0f, 1920.0f};

    int x = 0, y = 0, width = 0, height = 0; // from the drawable's top-left
    glm::vec2 canvas{1080.0f, 1920.0f};

    static Letterbox Fit(int drawableWidth, int drawableHeight, glm::vec2 canvas);
    // A drawable pixel (top-left origin) in canvas units (bottom-left
    // origin, y up), the space pointers use; points on a bar fall outside.
    glm::vec2 ToCanvas(glm::vec2 pixel) const;
    // Canvas units per drawable pixel the other way round.
    float PixelsPerUnit() const { return canvas.x > 0 ? static_cast<float>(width) / canvas.x : 0.0f; }
};

inline Letterbox Letterbox::Fit(int w, int h, glm::vec2 canvas) {
    Letterbox b;
    b.canvas = canvas;
    if (w <= 0 || h <= 0) return b;
    // Whichever side limits the canvas fills the window along it.
    if (static_cast<double>(w) * canvas.y > static_cast<double>(h) * canvas.x) {
        b.height = h;
        b.width = static_cast<int>(static_cast<double>(h) * canvas.x / canvas.y + 0.5);
    } else {
        b.width = w;
        b.height = static_cast<int>(static_cast<double>(w) * canvas.y / canvas.x + 0.5);
    }
    b.x = (w - b.width) / 2;
    b.y = (h - b.height) / 2;
    return b;
}

inline glm::vec2 Letterbox::ToCanvas(glm::vec2 p) const {
    if (width <= 0 || height <= 0) return glm::vec2(0.0f);
    float u = (p.x - static_cast<float>(x)) / static_cast<float>(width);
    float v = (p.y - static_cast<float>(y)) / static_cast<float>(height);
    return {u * canvas.x, (1.0f - v) * canvas.y};
}

} // namespace engine
