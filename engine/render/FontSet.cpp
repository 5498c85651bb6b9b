/*
 * Finds font files through fontconfig, opens them with SDL_ttf and answers glyph and line metrics
 * from caches. The constructor builds a short list of face paths, and its order is the fallback
 * order that character lookups walk. Open fonts are kept per face, size and style until the set is
 * destroyed, so a font pointer handed out is valid just as long as its set. Lookups fill the maps
 * without a lock, so calls on one set must not overlap.
 */
#include "engine/render/FontSet.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

int FontSet::ClampSize(int size) { return std::clamp(size, 4, 256); }
int FontSet::StyleBits(bool bold, bool italic) { return (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0); }

std::string FontSet::FindFont(const std::string& pattern) {
    if (!FcInit()) return "";
    std::string path;
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!p) return "";
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // whatever the pattern left open.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, p, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to match, so it is copied into path before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) path = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(p);
    return path;
}

std::shared_ptr<FontSet> FontSet::Shared() {
    static std::weak_ptr<FontSet> shared;
    std::shared_ptr<FontSet> set = shared.lock();
    // The static keeps a weak reference, so the set ends with its last holder and a later call
    // builds a new one.
    if (!set) shared = set = std::make_shared<FontSet>();
    return set;
}

FontSet::FontSet() {
    // The font library counts its starts: every set holds one and gives it
    // back, so none closes it under another's open fonts.
    if (TTF_Init() != 0) {
        Log::Warning(std::string("no text: cannot start the font library: ") + TTF_GetError());
        return;
    }
    started_ = true;
    // Latin and symbols first; the CJK face also covers what the first lacks.
    for (const char* pattern : {"sans-serif:lang=en", "sans-serif:lang=zh-cn"}) {
        std::string file = FindFont(pattern);
        // Both patterns may resolve to one file; it is then listed once.
        if (file.empty() || std::find(faces_.begin(), faces_.end(), file) != faces_.end()) continue;
        // A trial open at size 12 keeps files SDL_ttf cannot read out of the list.
        if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 12)) {
            TTF_CloseFont(probe);
            faces_.push_back(file);
        }
    }
    if (faces_.empty()) Log::Warning("no text: fontconfig found no usable font");
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
    fonts_.clear();
    // Comes after the fonts are closed, since TTF_CloseFont needs the library running, and just
    // when this set's own start succeeded.
    if (started_) TTF_Quit();
}

// The face must be a valid index into faces_. A failed open is stored as null too, so it is not
// tried again for that key.
void* FontSet::Open(int face, int size, int style) {
    auto key = std::make_tuple(face, size, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(faces_[static_cast<std::size_t>(face)].c_str(), size);
    if (f) TTF_SetFontStyle(f, style);
    return fonts_[key] = f;
}

void* FontSet::FaceFor(char32_t code, int size, bool bold, bool italic) {
    for (int i = 0; i < static_cast<int>(faces_.size()); ++i) {
        auto* f = static_cast<TTF_Font*>(Open(i, size, StyleBits(bold, italic)));
        if (f && TTF_GlyphIsProvided32(f, code)) return f;
    }
    return nullptr;
}

float FontSet::Advance(char32_t code, int size, bool bold, bool italic) {
    size = ClampSize(size);
    auto key = std::make_tuple(code, size, StyleBits(bold, italic));
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float a = 0;
    auto* f = static_cast<TTF_Font*>(FaceFor(code, size, bold, italic));
    // The fallback is stored under the missing character as well. The test for '?' ends the
    // recursion: when no face has '?' either, the advance is 0.
    if (!f && code != U'?') return advances_[key] = Advance(U'?', size, bold, italic);
    int minx, maxx, miny, maxy, adv;
    if (f && TTF_GlyphMetrics32(f, code, &minx, &maxx, &miny, &maxy, &adv) == 0) a = static_cast<float>(adv);
    return advances_[key] = a;
}

float FontSet::LineHeight(int size) {
    // With no face the size itself serves as the height, so lines of text still take up room.
    if (faces_.empty()) return static_cast<float>(size);
    auto* f = static_cast<TTF_Font*>(Open(0, ClampSize(size), 0));
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size);
}

float FontSet::Ascent(int size) {
    if (faces_.empty()) return static_cast<float>(size);
    auto* f = static_cast<TTF_Font*>(Open(0, ClampSize(size), 0));
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(size);
}

} // namespace engine
