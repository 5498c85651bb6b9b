#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SceneExtra.h"
#include "engine/render/UiFrame.h"

namespace engine {

// The one OpenGL 3.3 core renderer: the live scene's 3-D pass through the
// main camera, then the interface's triangles (ui::UiPainter makes them) on
// top, inside the letterboxed canvas. Needs a current context
// (GlWindow makes one); headless runs never create it.
class GlRenderer {
public:
    struct Stats {
        int sceneDrawCalls = 0;
        int uiDrawCalls = 0;
        int uiVertices = 0;
        double sceneMs = 0, uiMs = 0;
    };

    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders; false with the reason when the context cannot.
    bool Init(std::string& error);
    // One frame into the window's framebuffer, drawableWidth x drawableHeight:
    // the scene, then the interface's triangles.
    void Render(int drawableWidth, int drawableHeight, const UiFrame& ui);

    const Stats& stats() const { return stats_; }
    // Meshes drawn with the next frames' scene until changed (the window's
    // effects); cleared by whoever fills it.
    std::vector<SceneExtra>& extras() { return extras_; }
    const Letterbox& letterbox() const { return letterbox_; }
    GlyphAtlas& atlas();
    // RGBA rows from the top-left of the framebuffer drawn last.
    std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height) const;
    // One frame drawn off screen at any size (screenshots, tests): its RGBA
    // rows from the top-left. The window's own framebuffer is untouched.
    std::vector<std::uint8_t> RenderOffscreen(int width, int height, const UiFrame& ui);

    struct Impl; // the GL objects and caches, private to the .cpp

private:
    std::unique_ptr<Impl> impl_;
    Letterbox letterbox_;
    int drawableHeight_ = 0;
    Stats stats_;
    std::vector<SceneExtra> extras_;
};

} // namespace engine
