/*
 * Turns PNG and JPEG bytes into RGBA8 pixels in memory, reads single pixels back and writes PNG
 * files. Load is the cached way in: it fetches package bytes by path and hands them to Decode,
 * which checks the signature, lets SDL_image decode, converts to one byte order and copies the
 * rows without padding. That tightly packed layout is what GetPixel and SavePng rely on. Decoding
 * errors travel back as a null pointer plus a text, which Load turns into a warning.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/files/PackageFiles.h"
#include "engine/core/Log.h"
#include "engine/core/ShutdownHook.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    // Fits the buffer to the stated size, so that a short one is padded with zeros (transparent
    // black) and a long one cut; GetPixel's bounds check tests only x and y, not the buffer.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
}

std::uint32_t Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

const char* Texture2D::FormatOf(const std::string& bytes) {
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const unsigned char kJpeg[] = {0xff, 0xd8, 0xff};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) return "PNG";
    if (bytes.size() >= sizeof kJpeg && std::memcmp(bytes.data(), kJpeg, sizeof kJpeg) == 0) return "JPG";
    return nullptr;
}

const char* Texture2D::FormatOfPath(const std::string& path) {
    std::size_t dot = path.find_last_of('.');
    std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "v1.2/road" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return nullptr;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "png") return "PNG";
    if (ext == "jpg" || ext == "jpeg") return "JPG";
    return nullptr;
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::string& bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<Texture2D> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Only the two formats the game ships and downloads: fewer decoders see
    // bytes that came from the network.
    const char* type = FormatOf(bytes);
    if (!type) return fail("not a PNG or JPEG picture");

    static std::once_flag init;
    std::call_once(init, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    // The loader of that format itself: the typed loader still sniffs every
    // format it knows and hands a JPEG-looking text holding "<svg" to the
    // SVG reader, which leaks on broken input.
    SDL_Surface* loaded = std::string(type) == "PNG" ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The image loaders leave the stream open, so it is closed here whether or not decoding
    // worked.
    SDL_RWclose(rw);
    if (!loaded) return fail(std::string("cannot decode picture: ") + IMG_GetError());
    // RGBA32 means red, green, blue, alpha in memory order on any byte order, as GetPixel reads
    // them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(std::string("cannot convert picture: ") + SDL_GetError());

    int w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than w * 4.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * w * 4], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture2D>(w, h, std::move(pixels));
}

bool Texture2D::SavePng(const std::string& path, std::string* error) const {
    // The surface borrows pixels_ without copying, so freeing it leaves the picture intact.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = s ? IMG_GetError() : SDL_GetError();
    if (s) SDL_FreeSurface(s);
    return ok;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    // Failures are kept too, so a missing picture warns once.
    static std::map<std::string, std::shared_ptr<Texture2D>> cache;
    static const ShutdownHook hook([] { cache.clear(); });
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Texture2D> t;
    // Stays the reason when the package yields no bytes; Decode replaces it when it fails.
    std::string error = "no such picture";
    if (auto bytes = PackageFiles::LoadBytes(path)) t = Decode(*bytes, &error);
    if (t) t->name = path;
    else Log::Warning("cannot load picture \"" + path + "\": " + error);
    return cache[path] = t;
}

} // namespace engine
