#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kPad = 1;
constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;

int Clamp(int size) { return std::clamp(size, kMinSize, kMaxSize); }
int StyleBits(bool bold, bool italic) { return (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0); }
} // namespace

std::string GlyphAtlas::FindFont(const std::string& pattern) {
    if (!FcInit()) return "";
    std::string path;
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!p) return "";
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, p, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) path = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(p);
    return path;
}

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize * 4, 0) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("no text: cannot start the font library: ") + TTF_GetError());
        return;
    }
    // Latin and symbols first; the CJK face also covers what the first lacks.
    for (const char* pattern : {"sans-serif:lang=en", "sans-serif:lang=zh-cn"}) {
        std::string file = FindFont(pattern);
        if (file.empty() || std::find(faces_.begin(), faces_.end(), file) != faces_.end()) continue;
        if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 12)) {
            TTF_CloseFont(probe);
            faces_.push_back(file);
        }
    }
    if (faces_.empty()) Log::Warning("no text: fontconfig found no usable font");
    Reset();
}

GlyphAtlas::~GlyphAtlas() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) std::memset(&pixels_[(static_cast<std::size_t>(y) * kSize + x) * 4], 255, 4);
    shelfX_ = 4 + kPad, shelfY_ = 0, shelfH_ = 4;
    full_ = false;
    dirty_ = true;
}

glm::vec2 GlyphAtlas::WhiteUv() { return {2.0f / kSize, 1.0f - 2.0f / kSize}; }

void* GlyphAtlas::Open(int face, int size, int style) {
    auto key = std::make_tuple(face, size, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(faces_[face].c_str(), size);
    if (f) TTF_SetFontStyle(f, style);
    return fonts_[key] = f;
}

void* GlyphAtlas::FaceFor(char32_t code, int size, bool bold, bool italic) {
    for (int i = 0; i < static_cast<int>(faces_.size()); ++i) {
        auto* f = static_cast<TTF_Font*>(Open(i, size, StyleBits(bold, italic)));
        if (f && TTF_GlyphIsProvided32(f, code)) return f;
    }
    return nullptr;
}

float GlyphAtlas::Advance(char32_t code, int size, bool bold, bool italic) {
    size = Clamp(size);
    auto key = std::make_tuple(code, size, StyleBits(bold, italic));
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float a = 0;
    auto* f = static_cast<TTF_Font*>(FaceFor(code, size, bold, italic));
    if (!f && code != U'?') return advances_[key] = Advance(U'?', size, bold, italic);
    int minx, maxx, miny, maxy, adv;
    if (f && TTF_GlyphMetrics32(f, code, &minx, &maxx, &miny, &maxy, &adv) == 0) a = static_cast<float>(adv);
    return advances_[key] = a;
}

float GlyphAtlas::LineHeight(int size) {
    if (faces_.empty()) return static_cast<float>(size);
    auto* f = static_cast<TTF_Font*>(Open(0, Clamp(size), 0));
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size);
}

float GlyphAtlas::Ascent(int size) {
    if (faces_.empty()) return static_cast<float>(size);
    auto* f = static_cast<TTF_Font*>(Open(0, Clamp(size), 0));
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(size);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t code, int pixelSize, bool bold, bool italic) {
    pixelSize = Clamp(pixelSize);
    auto key = std::make_tuple(code, pixelSize, StyleBits(bold, italic));
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    static const Glyph kNone;
    if (full_) return kNone;
    Glyph g;
    auto* f = static_cast<TTF_Font*>(FaceFor(code, pixelSize, bold, italic));
    if (!f && code != U'?') return glyphs_[key] = Get(U'?', pixelSize, bold, italic);
    if (!f) return glyphs_[key] = g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, code, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!rgba) return glyphs_[key] = g;
    int w = rgba->w, h = rgba->h;
    if (shelfX_ + w + kPad > kSize) shelfX_ = 0, shelfY_ += shelfH_ + kPad, shelfH_ = 0;
    if (shelfY_ + h + kPad > kSize || w + kPad > kSize) {
        // The atlas is full: this frame goes without; the renderer resets
        // it before the next.
        SDL_FreeSurface(rgba);
        full_ = true;
        return kNone;
    }
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels_[(static_cast<std::size_t>(shelfY_ + y) * kSize + shelfX_) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    int minx, maxx, miny, maxy, adv;
    TTF_GlyphMetrics32(f, code, &minx, &maxx, &miny, &maxy, &adv);
    // The rendered picture is one line tall with the baseline at the ascent;
    // its left edge is the pen (shifted left for glyphs that start before it).
    float left = static_cast<float>(std::min(0, minx));
    float ascent = static_cast<float>(TTF_FontAscent(f));
    g.found = true;
    g.min = {left, ascent - static_cast<float>(h)};
    g.max = {left + static_cast<float>(w), ascent};
    g.uvMin = {static_cast<float>(shelfX_) / kSize, 1.0f - static_cast<float>(shelfY_ + h) / kSize};
    g.uvMax = {static_cast<float>(shelfX_ + w) / kSize, 1.0f - static_cast<float>(shelfY_) / kSize};
    g.advance = static_cast<float>(adv);
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h);
    dirty_ = true;
    return glyphs_[key] = g;
}

} // namespace engine
