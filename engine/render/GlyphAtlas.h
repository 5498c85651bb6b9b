#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FontSet.h"

namespace engine {

// Glyphs drawn once into one RGBA picture (white, coverage in alpha) that
// the renderer keeps as a texture, from the shared FontSet. The top-left 4 x 4
// pixels are solid white, so plain rectangles draw from the same texture as
// text and share its batches.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    struct Glyph {
        bool found = false;
        // Where the picture sits relative to the pen on the baseline, in
        // pixels of the size it was drawn at (y up), and its texture corners
        // (v up, as interface uvs).
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        float advance = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False when no font could be found or opened; text then draws nothing.
    bool ok() const { return fonts_->ok(); }
    // The font files in fallback order.
    const std::vector<std::string>& faces() const { return fonts_->faces(); }
    // The fonts the glyphs are drawn from (FontSet::Shared()).
    FontSet& fonts() { return *fonts_; }

    // The glyph drawn at a pixel size; not found for a character no face
    // has (or when the atlas is full until Reset).
    const Glyph& Get(char32_t code, int pixelSize, bool bold, bool italic);
    // The uv of the solid white corner.
    static glm::vec2 WhiteUv();

    // Metrics for laying text out, in pixels of a font of that size.
    float Advance(char32_t code, int size, bool bold, bool italic) { return fonts_->Advance(code, size, bold, italic); }
    float LineHeight(int size) { return fonts_->LineHeight(size); }
    float Ascent(int size) { return fonts_->Ascent(size); }

    // The pixels (rows top to bottom) and whether they changed since
    // MarkClean: the renderer uploads them when they did.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool dirty() const { return dirty_; }
    void MarkClean() { dirty_ = false; }
    // Full: forget every glyph (drawing asks for them again).
    bool full() const { return full_; }
    void Reset();

private:
    std::shared_ptr<FontSet> fonts_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool dirty_ = true;
    bool full_ = false;
};

} // namespace engine
