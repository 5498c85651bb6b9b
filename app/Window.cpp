/*
 * Shows the interface in an SDL window and feeds the player's input to the engine. Open sets up
 * the window, renderer and font, and must succeed before the other calls are made. PollEvents
 * passes SDL events on to the input classes and the debug overlay; Draw paints the engine's draw
 * list, then the overlay, then the scene name. Textures made for texts and pictures are cached in
 * Impl and reused from frame to frame. FrameSeconds and WaitForNextFrame share one time stamp: the
 * first moves it, the second only measures from it.
 */
#include "app/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {
// The window shows the interface's reference screen (1080 x 1920, y up) at
// half size; SDL scales drawing and mouse positions for us.
constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;
// Tried in this order by Open; the first that opens is used for all text.
const char* kFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// Once the text cache holds more entries than this, the next new text empties it first.
constexpr std::size_t kTextCacheLimit = 512;

// SDL counts y downwards, the interface upwards: a click at (100, 200) becomes (100, 1720).
glm::vec2 ToScreen(int x, int y) { return {static_cast<float>(x), static_cast<float>(kScreenH - y)}; }

// Arrow keys have SDL codes far above 127, so they need cases of their own. Other codes below 128
// are cast directly, which relies on KeyCode using the same numbers there; the rest become None.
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

// Turns a channel from 0 to 1 into a byte, rounded to nearest: 0.5 gives 127.5 + 0.5, so 128. The
// clamp keeps values outside that range from overflowing the cast.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string fontPath;
    // A null entry records a size that could not be opened, so that it is not tried again every
    // frame.
    std::map<int, TTF_Font*> fonts;
    struct CachedText {
        SDL_Texture* texture;
        int w, h;
    };
    std::map<std::tuple<std::string, int>, CachedText> texts;
    // Keyed by address, which may be reused once a picture is freed; the weak pointer tells a live
    // picture from a dead one without keeping it alive.
    std::map<const engine::Texture2D*, std::pair<std::weak_ptr<engine::Texture2D>, SDL_Texture*>> pictures;
    // Performance counter at the latest FrameSeconds call, or at the end of Open before the first.
    Uint64 last = 0;

    TTF_Font* Font(int size) {
        size = std::clamp(size, 6, 200);
        auto it = fonts.find(size);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = fontPath.empty() ? nullptr : TTF_OpenFont(fontPath.c_str(), size);
        fonts[size] = f;
        return f;
    }

    // Returns the cached texture of a text, rendering it on first use, or null when there is no
    // font or rendering fails. The pointer holds only until the cache is next emptied, so use it
    // at once.
    CachedText* Text(const std::string& text, int size) {
        auto key = std::make_tuple(text, size);
        auto it = texts.find(key);
        if (it != texts.end()) return &it->second;
        if (texts.size() > kTextCacheLimit) {
            for (auto& [k, v] : texts) SDL_DestroyTexture(v.texture);
            texts.clear();
        }
        TTF_Font* font = Font(size);
        if (!font) return nullptr;
        // Rendered in white because the colour modulation in DrawText multiplies: white takes on
        // any tint, so one texture serves every colour.
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        CachedText c{t, s->w, s->h};
        SDL_FreeSurface(s);
        return &(texts[key] = c);
    }

    SDL_Texture* Picture(const std::shared_ptr<engine::Texture2D>& tex) {
        if (!tex || tex->empty()) return nullptr;
        auto it = pictures.find(tex.get());
        // Pixels are uploaded once per picture object. An expired entry at the same address falls
        // through and is replaced.
        if (it != pictures.end() && !it->second.first.expired()) return it->second.second;
        // A new picture (a cover, say) is the moment to hand back the
        // textures of pictures that are gone, so they do not pile up.
        std::erase_if(pictures, [](auto& entry) {
            if (!entry.second.first.expired()) return false;
            SDL_DestroyTexture(entry.second.second);
            return true;
        });
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width(),
                                           tex->height());
        if (t) {
            SDL_UpdateTexture(t, nullptr, tex->pixels().data(), tex->width() * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        pictures[tex.get()] = {tex, t};
        return t;
    }

    void DrawText(const engine::ui::Text& text, const SDL_Rect& box, glm::vec4 color) {
        if (text.text.empty()) return;
        CachedText* c = Text(text.text, text.fontSize);
        if (!c || !c->texture) return;
        // The alignment is read as a 3 by 3 grid, row by row: value 5 gives column 2 and row 1, so
        // right and middle. In a box 300 wide, a text 100 wide then starts 200 from the left edge.
        int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
        int x = box.x + (col == 0 ? 0 : col == 1 ? (box.w - c->w) / 2 : box.w - c->w);
        int y = box.y + (row == 0 ? 0 : row == 1 ? (box.h - c->h) / 2 : box.h - c->h);
        // The texture is shared by all uses of this text and size, so the tint is set before each
        // copy.
        SDL_SetTextureColorMod(c->texture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(c->texture, Channel(color.a));
        SDL_Rect dst{x, y, c->w, c->h};
        SDL_RenderCopy(renderer, c->texture, nullptr, &dst);
    }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}

// Textures go before the renderer that made them, and fonts before TTF_Quit. After an Open that
// failed half way, the null checks and TTF_WasInit skip what was never set up.
Window::~Window() {
    for (auto& [k, v] : impl_->texts) SDL_DestroyTexture(v.texture);
    for (auto& [k, v] : impl_->pictures) SDL_DestroyTexture(v.second);
    for (auto& [size, font] : impl_->fonts)
        if (font) TTF_CloseFont(font);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (TTF_WasInit()) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Fails only when video, window or renderer cannot be had; the destructor then frees what was
// made. Without a font it still succeeds, and texts are not drawn.
bool Window::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    impl_->window = SDL_CreateWindow("beatlane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW / 2,
                                     kScreenH / 2, SDL_WINDOW_RESIZABLE);
    if (!impl_->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(impl_->renderer, kScreenW, kScreenH);
    // This is for filled rectangles; textures carry their own blend mode.
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    if (TTF_Init() == 0)
        for (const char* path : kFonts)
            if (TTF_Font* probe = TTF_OpenFont(path, 12)) {
                TTF_CloseFont(probe);
                impl_->fontPath = path;
                break;
            }
    // Taken last, so that the first frame does not count the time spent opening.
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
            // The left button is the player's finger.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                  : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            // SDL numbers the middle button 2 and the right one 3, while here right is 1 and
            // middle 2. Further buttons give -1 and are dropped.
            if (b >= 0) engine::Input::FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, ToScreen(e.button.x, e.button.y));
            // The debug overlay measures from the top-left corner.
            if (b == 0 && e.type == SDL_MOUSEBUTTONDOWN)
                engine::DebugOverlay::Click({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        }
        case SDL_MOUSEMOTION: engine::Input::FeedMouseMove(ToScreen(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats from a held key are dropped, so one press is fed once.
            if (e.key.repeat) break;
            engine::Input::FeedKey(ToKeyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN) {
                std::string name = SDL_GetKeyName(e.key.keysym.sym);
                // tolower is undefined for negative values, which the bytes of a non-ASCII key
                // name can be, hence the cast. "Space" is passed on as "space".
                for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                engine::Keyboard::Press(name);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Input::FeedFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::Input::FeedFocus(true);
            break;
        default: break;
        }
    }
}

void Window::Draw() {
    SDL_Renderer* r = impl_->renderer;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 18, 16, 40, 255);
    SDL_RenderClear(r);
    // Painted in list order, so later items cover earlier ones.
    for (const engine::ui::DrawItem& item : engine::ui::CollectDrawList()) {
        auto toSdl = [](const engine::ui::Rect& rc) {
            // The interface gives the lower edge, SDL wants the upper one: y 100 with height 50
            // becomes 1920 - 100 - 50 = 1770.
            return SDL_Rect{static_cast<int>(rc.x), static_cast<int>(kScreenH - rc.y - rc.height),
                            static_cast<int>(rc.width), static_cast<int>(rc.height)};
        };
        SDL_Rect box = toSdl(item.rect);
        SDL_Rect clip = toSdl(item.clip);
        // The renderer keeps its clip until told otherwise, so an item without one has to switch
        // it off.
        SDL_RenderSetClipRect(r, item.clipped ? &clip : nullptr);
        glm::vec4 c = item.graphic->EffectiveColor();
        if (auto* text = dynamic_cast<engine::ui::Text*>(item.graphic)) {
            impl_->DrawText(*text, box, c);
        } else if (auto* raw = dynamic_cast<engine::ui::RawImage*>(item.graphic)) {
            if (SDL_Texture* t = impl_->Picture(raw->texture)) {
                SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
                SDL_SetTextureAlphaMod(t, Channel(c.a));
                SDL_RenderCopy(r, t, nullptr, &box);
            }
        } else if (auto* image = dynamic_cast<engine::ui::Image*>(item.graphic)) {
            // An image without a usable sprite becomes a plain filled box, unlike a RawImage,
            // which is left out.
            if (SDL_Texture* t = impl_->Picture(image->sprite)) {
                SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
                SDL_SetTextureAlphaMod(t, Channel(c.a));
                SDL_RenderCopy(r, t, nullptr, &box);
            } else {
                SDL_SetRenderDrawColor(r, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
                SDL_RenderFillRect(r, &box);
            }
        }
    }
    // Lifts the last item's clip, which would otherwise cut off the overlay and the label.
    SDL_RenderSetClipRect(r, nullptr);
    for (const engine::GuiItem& item : engine::DebugOverlay::Items()) {
        // Overlay rectangles already count from the top, so y is not flipped here.
        SDL_Rect box{static_cast<int>(item.rect.x), static_cast<int>(item.rect.y), static_cast<int>(item.rect.width),
                     static_cast<int>(item.rect.height)};
        engine::ui::Text text;
        text.text = item.text;
        text.fontSize = item.style.fontSize;
        text.alignment = engine::ui::TextAnchor::MiddleLeft;
        if (item.kind == engine::GuiItem::Kind::Button) {
            SDL_SetRenderDrawColor(r, 60, 60, 90, 220);
            SDL_RenderFillRect(r, &box);
            text.alignment = engine::ui::TextAnchor::MiddleCenter;
        }
        impl_->DrawText(text, box, item.style.color);
    }
    // The scene's name in a corner, for orientation while the scenes are plain.
    engine::ui::Text label;
    label.text = engine::SceneManager::ActiveSceneName();
    label.fontSize = 28;
    label.alignment = engine::ui::TextAnchor::UpperLeft;
    impl_->DrawText(label, SDL_Rect{16, 16, 600, 40}, {0.7f, 0.7f, 0.8f, 1.0f});
    SDL_RenderPresent(r);
}

// Seconds since the previous call, or since Open for the first one. Each call starts the next
// interval, so a second call in the same frame would split the frame's time.
double Window::FrameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - impl_->last) / static_cast<double>(SDL_GetPerformanceFrequency());
    impl_->last = now;
    return dt;
}

void Window::WaitForNextFrame() {
    // Vsync paces most drivers; this keeps a software renderer near 60 frames.
    Uint64 now = SDL_GetPerformanceCounter();
    // The stamp is not moved, so the delay itself counts towards the next FrameSeconds. After 10
    // ms of work 6.67 ms remain, and SDL_Delay gets 6.
    double spent = static_cast<double>(now - impl_->last) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
}
