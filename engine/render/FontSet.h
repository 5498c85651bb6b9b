#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// The fonts text is drawn and measured with, found through fontconfig: a
// Latin face first, then a CJK face for what it lacks. Opened at any pixel
// size on demand. Needs no display.
class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The one set the window's atlas and the measure share, so fontconfig
    // is asked and each font opened once. Alive while anyone holds it.
    static std::shared_ptr<FontSet> Shared();

    // False when no font could be found or opened.
    bool ok() const { return !faces_.empty(); }
    // The font files in fallback order.
    const std::vector<std::string>& faces() const { return faces_; }

    // The first face that has the character, as an open TTF_Font at that
    // pixel size and style; null for none.
    void* FaceFor(char32_t code, int size, bool bold, bool italic);

    // Metrics in pixels of a font of that size; a character no face has
    // advances as '?' does.
    float Advance(char32_t code, int size, bool bold, bool italic);
    float LineHeight(int size);
    float Ascent(int size);

    // Sizes are kept to what the fonts are opened at.
    static int ClampSize(int size);
    static int StyleBits(bool bold, bool italic);
    // A font file for a fontconfig pattern ("sans-serif:lang=zh-cn"); "" when none.
    static std::string FindFont(const std::string& pattern);

private:
    void* Open(int face, int size, int style);

    bool started_ = false;
    std::vector<std::string> faces_;
    std::map<std::tuple<int, int, int>, void*> fonts_; // face, size, style -> TTF_Font
    std::map<std::tuple<char32_t, int, int>, float> advances_;
};

} // namespace engine
