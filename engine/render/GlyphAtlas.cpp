/*
 * Rasterises glyphs on demand with SDL_ttf and packs them left to right on shelves in one square
 * picture. Get looks in the glyph map first and draws only on a miss, so the map and the pixels
 * have to be cleared together, as Reset does. Once a glyph does not fit, new ones are refused
 * until Reset, while those already stored still come back.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
constexpr int kPad = 1;
} // namespace

GlyphAtlas::GlyphAtlas() : fonts_(FontSet::Shared()), pixels_(static_cast<std::size_t>(kSize) * kSize * 4, 0) { Reset(); }

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Reset() {
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) std::memset(&pixels_[(static_cast<std::size_t>(y) * kSize + x) * 4], 255, 4);
    // Packing starts one pad to the right of the white block, at x = 5, on a shelf already 4 tall.
    shelfX_ = 4 + kPad, shelfY_ = 0, shelfH_ = 4;
    full_ = false;
    dirty_ = true;
}

// The point where the block's four middle pixels meet, so blending neighbouring texels still gives
// pure white.
glm::vec2 GlyphAtlas::WhiteUv() { return {2.0f / kSize, 1.0f - 2.0f / kSize}; }

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t code, int pixelSize, bool bold, bool italic) {
    pixelSize = FontSet::ClampSize(pixelSize);
    auto key = std::make_tuple(code, pixelSize, FontSet::StyleBits(bold, italic));
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    static const Glyph kNone;
    if (full_) return kNone;
    Glyph g;
    auto* f = static_cast<TTF_Font*>(fonts_->FaceFor(code, pixelSize, bold, italic));
    // The question mark's glyph is copied under the missing character's key, so the faces are not
    // searched again for it; the test on code ends the recursion.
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
    // Copied row by row because the surface's pitch may be wider than w * 4 bytes.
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
    // Rows run down but v runs up: a 30-tall glyph at shelfY_ 0 spans v from 1 - 30/2048 to 1.
    g.uvMin = {static_cast<float>(shelfX_) / kSize, 1.0f - static_cast<float>(shelfY_ + h) / kSize};
    g.uvMax = {static_cast<float>(shelfX_ + w) / kSize, 1.0f - static_cast<float>(shelfY_) / kSize};
    g.advance = static_cast<float>(adv);
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h);
    dirty_ = true;
    return glyphs_[key] = g;
}

} // namespace engine
