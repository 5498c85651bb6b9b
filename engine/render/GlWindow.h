#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlRenderer.h"

namespace engine {

// An SDL window with an OpenGL 3.3 core context and the renderer that draws
// into it. High-DPI aware: the drawable may have more pixels than the
// window has points, and the canvas is letterboxed into the drawable.
class GlWindow {
public:
    struct Options {
        std::string title = "beatlane";
        int width = 540, height = 960; // points
        bool hidden = false;           // shown by the first Present
        bool resizable = true;
        int vsync = 1;     // vertical blanks per frame (0: none), as SetVsync takes it
    };

    GlWindow();
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool Open(const Options& options, std::string& error);
    // Draws the live scene and the interface's triangles.
    void Render(const UiFrame& ui);
    // Where the canvas sits in the drawable now.
    Letterbox letterbox() const;
    // Puts the frame on the screen; the first one also shows the window, so
    // it never shows an empty black picture while the game starts.
    void Present();

    void ToggleFullscreen();
    bool fullscreen() const;
    // Syncs buffer swaps to `count` vertical blanks per frame (0: none), or
    // the nearest fewer the driver allows. Returns the blanks per frame in
    // effect, 0 when the driver syncs none (the frame loop paces then).
    int SetVsync(int count);
    int swapInterval() const;
    // The refresh rate of the window's display in Hz, 0 when it does not say.
    int refreshRate() const;
    // Tells SystemInfo about the screen: the canvas the game draws on and
    // the display's refresh rate (SystemInfo's default when it does not say).
    // Open does it; call it again when the window moves to another display.
    void PublishScreen() const;

    // The choice SetVsync makes, given how the driver answers a swap
    // interval (negative: adaptive, it tears rather than waits when a frame
    // is late): adaptive first, then the plain interval, then fewer blanks.
    // Returns the interval set (negative when adaptive), 0 when none took.
    static int ChooseSwapInterval(int count, const std::function<bool(int)>& trySet);
    void Resize(int width, int height); // points

    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    // A window point (top-left origin, as mouse events give it) in canvas units.
    glm::vec2 WindowToCanvas(glm::vec2 point) const;
    // Canvas units to the overlay's top-left space.
    glm::vec2 CanvasToOverlay(glm::vec2 canvas) const;
    GlRenderer& renderer();
    // The SDL window id, for telling its events apart.
    std::uint32_t id() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
