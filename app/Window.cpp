/*
 * Connects the SDL window to the engine: it turns window events into input, paints the interface
 * and hands finished frames to the renderer. PollEvents converts pointer positions to canvas units
 * through Impl before feeding them on, while Draw gathers the scene extras, repaints the interface
 * into the shared UiFrame, renders and presents. Open comes first, since it sets up the GL window
 * and starts the timer that FrameSeconds reads. WaitForNextFrame ends a frame by holding it until
 * the deadline WindowPace sets.
 */
#include "app/Window.h"
#include "app/RunLook.h"
#include "app/WindowPace.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/GlWindow.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace {
// SDL gives printable keys their unshifted character value, so codes below 128 pass straight
// through: the A key is 97. The arrows and the back key carry a high bit and need their own cases;
// the rest become None.
engine::KeyCode ToKeyCode(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_UP: return engine::KeyCode::UpArrow;
    case SDLK_DOWN: return engine::KeyCode::DownArrow;
    case SDLK_RIGHT: return engine::KeyCode::RightArrow;
    case SDLK_LEFT: return engine::KeyCode::LeftArrow;
    case SDLK_AC_BACK: return engine::KeyCode::Escape;
    default: return sym >= 0 && sym < 128 ? static_cast<engine::KeyCode>(sym) : engine::KeyCode::None;
    }
}
} // namespace

struct Window::Impl {
    engine::GlWindow gl;
    engine::UiFrame frame;
    Uint64 last = 0;
    WindowPace pace;
    int vSyncCount = 1;
    // Real fingers by SDL id -> the game's finger ids, the lowest free one
    // first (the mouse is finger 0 while no finger is down).
    std::map<SDL_FingerID, int> fingers;

    // The interface of the screen canvases, then the debug overlay on top.
    void Paint() {
        frame.Clear();
        engine::ui::UiPainter painter(gl.renderer().atlas(), gl.letterbox().PixelsPerUnit(), frame);
        painter.PaintCanvases();
        const glm::vec2 canvas = engine::Letterbox::kReferenceCanvas;
        for (const engine::GuiItem& item : engine::DebugOverlay::Items()) {
            // Overlay rectangles count from the top-left; 0 sizes fit the text.
            float h = item.rect.height > 0 ? item.rect.height : static_cast<float>(item.style.fontSize) * 1.4f;
            float w = item.rect.width > 0 ? item.rect.width : canvas.x - item.rect.x;
            // The canvas counts y from its bottom edge, so the rectangle is flipped: an item at y
            // 10 with font size 20 and no height is 28 high, and its lower edge lies 38 below the
            // canvas top.
            engine::ui::Rect r{item.rect.x, canvas.y - item.rect.y - h, w, h};
            bool button = item.kind == engine::GuiItem::Kind::Button;
            if (button) painter.PaintRect(glm::mat3(1.0f), r, {0.24f, 0.24f, 0.35f, 0.86f});
            engine::ui::Text text;
            text.text = item.text;
            text.fontSize = item.style.fontSize;
            text.richText = item.style.richText;
            text.horizontalOverflow = engine::ui::Text::HorizontalWrap::Overflow;
            text.alignment = button ? engine::ui::TextAnchor::MiddleCenter : engine::ui::TextAnchor::MiddleLeft;
            painter.PaintText(text, glm::mat3(1.0f), r, item.style.color);
        }
    }

    glm::vec2 Point(float x, float y) const { return gl.WindowToCanvas({x, y}); }
    // SDL reports touches as fractions of the window, so 0.5 across a window 800 wide becomes 400
    // before the canvas conversion.
    glm::vec2 FingerPoint(const SDL_TouchFingerEvent& f) const {
        glm::ivec2 size = gl.windowSize();
        return Point(f.x * static_cast<float>(size.x), f.y * static_cast<float>(size.y));
    }
    // A finger already known keeps its number. With 0 and 1 down and 0 lifted, the next new finger
    // gets 0 while the other stays 1.
    int FingerId(SDL_FingerID id) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        int free = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [&](auto& f) { return f.second == free; })) ++free;
        // The entry is added only after the search: indexing the map earlier would insert it with
        // 0 and make that number look taken.
        return fingers[id] = free;
    }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() = default;

engine::GlWindow& Window::gl() { return impl_->gl; }

bool Window::Open(int width, int height, std::string& error) {
    // Touch screens send fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    engine::GlWindow::Options o;
    o.width = width;
    o.height = height;
    // The quality level's vsync from the first frame; WaitForNextFrame follows its changes.
    impl_->vSyncCount = o.vsync = engine::QualitySettings::values().vSyncCount;
    if (!impl_->gl.Open(o, error)) return false;
    RunLook::Register();
    // Typed characters arrive as composed UTF-8 (any script, any layout).
    SDL_StartTextInput();
    // The first FrameSeconds call measures from here rather than from a zero counter.
    impl_->last = SDL_GetPerformanceCounter();
    return true;
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: engine::Application::Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The left button is the player's finger.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                  : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            glm::vec2 at = impl_->Point(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (b >= 0) engine::Input::FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, at);
            if (b == 0 && e.type == SDL_MOUSEBUTTONDOWN) engine::DebugOverlay::Click(impl_->gl.CanvasToOverlay(at));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            engine::Input::FeedMouseMove(impl_->Point(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
            engine::Input::FeedTouchDown(impl_->FingerId(e.tfinger.fingerId), impl_->FingerPoint(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            // Motion is passed on only for a finger whose press was seen; going through FingerId
            // here would hand a number to an unknown one.
            if (impl_->fingers.count(e.tfinger.fingerId))
                engine::Input::FeedTouchMove(impl_->fingers[e.tfinger.fingerId], impl_->FingerPoint(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (auto it = impl_->fingers.find(e.tfinger.fingerId); it != impl_->fingers.end()) {
                // The release needs the finger's number, so the entry is erased afterwards, which
                // frees the number for the next press.
                engine::Input::FeedTouchUp(it->second, impl_->FingerPoint(e.tfinger));
                impl_->fingers.erase(it);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) {
                // A held Backspace keeps erasing in the field being typed into.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE)
                    engine::Input::FeedKey(engine::KeyCode::Backspace, true);
                break;
            }
            if (e.key.keysym.sym == SDLK_F11) {
                // Both edges of F11 stop here, so the key is not fed to the game; only the press
                // toggles.
                if (e.type == SDL_KEYDOWN) impl_->gl.ToggleFullscreen();
                break;
            }
            engine::Input::FeedKey(ToKeyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN) {
                std::string name = SDL_GetKeyName(e.key.keysym.sym);
                // SDL names letter keys in upper case, so "A" becomes "a". The cast to unsigned
                // char matters because tolower is undefined for negative values, which bytes of a
                // non-ASCII name can be.
                for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                engine::Keyboard::Press(name);
            }
            break;
        case SDL_TEXTINPUT: engine::Input::FeedText(e.text.text); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Input::FeedFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::Input::FeedFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) impl_->gl.PublishScreen();
            break;
        default: break;
        }
    }
}

void Window::Draw() {
    std::vector<engine::SceneExtra>& effects = impl_->gl.renderer().extras();
    // The list belongs to the renderer and outlives the frame; without the clear, Dress would
    // start from the last frame's extras.
    effects.clear();
    RunLook::Dress(effects);
    impl_->Paint();
    impl_->gl.Render(impl_->frame);
    impl_->gl.Present();
}

// Each call moves the mark, so the result is the time since the previous call: 8000 ticks at
// 1,000,000 a second give 0.008. A second caller within a frame would take part of that frame's
// time.
double Window::FrameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - impl_->last) / static_cast<double>(SDL_GetPerformanceFrequency());
    impl_->last = now;
    return dt;
}

void Window::WaitForNextFrame() {
    const engine::QualityValues& q = engine::QualitySettings::values();
    // The quality level may switch vsync at any time.
    if (q.vSyncCount != impl_->vSyncCount) {
        impl_->vSyncCount = q.vSyncCount;
        impl_->gl.SetVsync(q.vSyncCount);
    }
    // Computed after any SetVsync, so the swap interval is read after the change and not before
    // it.
    double period = WindowPace::Period(q.targetFrameRate, q.vSyncCount, impl_->gl.swapInterval(),
                                       engine::SystemInfo::screenRefreshRate());
    WindowPace::WaitUntil(impl_->pace.Next(WindowPace::Clock::now(), period));
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) {
    // The back buffer is undefined after a swap: draw the frame again.
    glm::ivec2 size = impl_->gl.drawableSize();
    // Only the interface is rebuilt; Dress is not called again, so the extras list is used as it
    // stands.
    impl_->Paint();
    std::vector<std::uint8_t> rows = impl_->gl.renderer().RenderOffscreen(size.x, size.y, impl_->frame);
    // The picture is opaque: the canvas's alpha is not the screen's.
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    return engine::Texture2D(size.x, size.y, std::move(rows)).SavePng(path, &error);
}
