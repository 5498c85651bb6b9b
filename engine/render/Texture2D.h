#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A decoded picture held in memory: RGBA8 pixels, rows top to bottom. The
// pixels stay readable for the game (pictures are looked at, not only drawn).
class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba);

    // Decodes a PNG or JPEG file held in memory; null with the reason in
    // *error (when given) for anything else or a damaged file.
    static std::shared_ptr<Texture2D> Decode(const std::string& bytes, std::string* error = nullptr);
    // "PNG" or "JPG" by the bytes' signature, or null for anything else.
    static const char* FormatOf(const std::string& bytes);
    // "PNG" or "JPG" by the file extension (".png", ".jpg", ".jpeg"), or null.
    static const char* FormatOfPath(const std::string& path);
    // A picture of the application package by resource path ("Textures/road"),
    // decoded once and shared until engine shutdown; null (with one warning
    // per path) when there is none or it does not decode.
    static std::shared_ptr<Texture2D> Load(const std::string& path);

    // Writes the picture as a PNG file; false with the reason in *error.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

    int width() const { return width_; }
    int height() const { return height_; }
    // width * height * 4 bytes: red, green, blue, alpha.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // The pixel at (x, y) from the top-left as 0xRRGGBBAA; 0 outside.
    std::uint32_t GetPixel(int x, int y) const;
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::string name;
    // A sliced picture's fixed edges in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
