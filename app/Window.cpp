#include "app/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
const char* kFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    Uint64 last = 0;
};

Window::Window() : impl_(std::make_unique<Impl>()) {}

Window::~Window() {
    if (impl_->font) TTF_CloseFont(impl_->font);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

bool Window::Open(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    impl_->window = SDL_CreateWindow("beatlane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                     SDL_WINDOW_RESIZABLE);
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
    SDL_RenderSetLogicalSize(impl_->renderer, kWidth, kHeight);
    if (TTF_Init() == 0)
        for (const char* path : kFonts)
            if ((impl_->font = TTF_OpenFont(path, 22))) break;
    impl_->last = SDL_GetPerformanceCounter();
    return true;
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) engine::Application::Quit();
}

void Window::Draw() {
    SDL_Renderer* r = impl_->renderer;
    SDL_SetRenderDrawColor(r, 18, 16, 40, 255);
    SDL_RenderClear(r);
    if (impl_->font) {
        std::vector<std::string> lines{engine::SceneManager::ActiveSceneName()};
        for (auto* text : engine::FindObjectsOfType<engine::ui::Text>())
            if (!text->text.empty()) lines.push_back(text->text);
        int y = 24;
        for (auto& line : lines) {
            SDL_Color white{235, 235, 255, 255};
            SDL_Surface* s = TTF_RenderUTF8_Blended(impl_->font, line.c_str(), white);
            if (!s) continue;
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
            SDL_Rect dst{24, y, s->w, s->h};
            SDL_RenderCopy(r, t, nullptr, &dst);
            y += s->h + 8;
            SDL_DestroyTexture(t);
            SDL_FreeSurface(s);
        }
    }
    SDL_RenderPresent(r);
}

double Window::FrameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - impl_->last) / static_cast<double>(SDL_GetPerformanceFrequency());
    impl_->last = now;
    return dt;
}

void Window::WaitForNextFrame() {
    // Vsync paces most drivers; this keeps a software renderer near 60 frames.
    Uint64 now = SDL_GetPerformanceCounter();
    double spent = static_cast<double>(now - impl_->last) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
}
