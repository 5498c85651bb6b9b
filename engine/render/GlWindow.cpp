/*
 * Opens an SDL window with an OpenGL 3.3 core context and drives a GlRenderer in it. Open must
 * succeed before the other calls, since they use the window it creates; a frame is then Render
 * followed by Present, which swaps the buffers. Sizes and the letterbox are asked of SDL afresh on
 * each call, so a resize needs no bookkeeping here. Input points go from window points to drawable
 * pixels to canvas units.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/device/SystemInfo.h"
#include "engine/render/Letterbox.h"

#include <string>

namespace engine {

struct GlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer = std::make_unique<GlRenderer>();
    // True once Present has nothing left to show: after its first swap, or from the start for a
    // hidden window.
    bool shown = false;
    bool videoStarted = false;
    int swapInterval = 0; // blanks per frame in effect
};

GlWindow::GlWindow() : impl_(std::make_unique<Impl>()) {}

GlWindow::~GlWindow() {
    // The renderer's GL objects go while their context is still current.
    if (impl_->context) {
        SDL_GL_MakeCurrent(impl_->window, impl_->context);
        impl_->renderer.reset();
        // The context goes before its window and the window before the video subsystem. The guards
        // let this also unwind an Open that failed partway.
        SDL_GL_DeleteContext(impl_->context);
    }
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GlWindow::Open(const Options& o, std::string& error) {
    // SDL's error text is read right after the failing call, before another SDL call can replace
    // it.
    auto fail = [&](const std::string& what) {
        error = what + ": " + SDL_GetError();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot open a window");
    impl_->videoStarted = true;
    // Without a display SDL falls back to drawing nowhere: a window to be
    // shown must not, unless that is the one driver asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!o.hidden && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Created hidden even when it is to be shown; Present reveals it after the first swap, so no
    // undrawn window appears.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!impl_->window) return fail("cannot open a window");
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) return fail("cannot make an OpenGL 3.3 context");
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    // The swap interval applies to the current context, so this has to follow SDL_GL_MakeCurrent.
    SetVsync(o.vsync);
    PublishScreen();
    impl_->shown = o.hidden; // a hidden window stays hidden
    return impl_->renderer->Init(error);
}

void GlWindow::Render(const UiFrame& ui) {
    glm::ivec2 d = drawableSize();
    impl_->renderer->Render(d.x, d.y, ui);
}

Letterbox GlWindow::letterbox() const {
    glm::ivec2 d = drawableSize();
    return Letterbox::Fit(d.x, d.y, Letterbox::kReferenceCanvas);
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(impl_->window);
    if (!impl_->shown) {
        impl_->shown = true;
        SDL_ShowWindow(impl_->window);
    }
}

void GlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(impl_->window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Tries the longest wait first, and for each length the adaptive (negative) form, which lets a
// late frame swap at once, before the strict one. A count of 2 tries -2, 2, -1, 1 and then 0; a
// count of 0 or less goes straight to 0.
int GlWindow::ChooseSwapInterval(int count, const std::function<bool(int)>& trySet) {
    for (int n = count; n >= 1; --n)
        for (int interval : {-n, n})
            if (trySet(interval)) return interval;
    trySet(0);
    return 0;
}

int GlWindow::SetVsync(int count) {
    // A driver that syncs no swaps leaves pacing to the frame loop.
    int set = ChooseSwapInterval(count, [](int interval) { return SDL_GL_SetSwapInterval(interval) == 0; });
    // The sign only marks adaptive sync, so -2 is kept as 2 blanks per frame.
    impl_->swapInterval = std::abs(set);
    return impl_->swapInterval;
}

int GlWindow::swapInterval() const { return impl_->swapInterval; }

// Returns 0 when the display or its rate is unknown; PublishScreen then substitutes the default.
int GlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void GlWindow::PublishScreen() const {
    // The game lays out and steers on the letterboxed canvas, in its units,
    // whatever the window's pixels: that is its screen.
    int rate = refreshRate();
    SystemInfo::SetScreen(static_cast<int>(Letterbox::kReferenceCanvas.x),
                          static_cast<int>(Letterbox::kReferenceCanvas.y),
                          rate > 0 ? rate : SystemInfo::kDefaultRefreshRate);
}

void GlWindow::Resize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

glm::ivec2 GlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

glm::ivec2 GlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {w, h};
}

glm::vec2 GlWindow::WindowToCanvas(glm::vec2 point) const {
    glm::ivec2 win = windowSize(), d = drawableSize();
    // On a high-DPI display one window point spans several pixels: with an 800x600 window and a
    // 1600x1200 drawable, (100, 50) becomes pixel (200, 100). A zero-sized window would divide by
    // zero, so the scale falls back to 1.
    glm::vec2 perPoint = win.x > 0 && win.y > 0 ? glm::vec2(d) / glm::vec2(win) : glm::vec2(1.0f);
    return letterbox().ToCanvas(point * perPoint);
}

// Flips y about the canvas height and leaves x alone, so applying it twice gives back the same
// point.
glm::vec2 GlWindow::CanvasToOverlay(glm::vec2 canvas) const {
    return {canvas.x, Letterbox::kReferenceCanvas.y - canvas.y};
}

GlRenderer& GlWindow::renderer() { return *impl_->renderer; }

std::uint32_t GlWindow::id() const { return SDL_GetWindowID(impl_->window); }

} // namespace engine
