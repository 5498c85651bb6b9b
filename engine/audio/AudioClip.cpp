#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>

namespace engine {

AudioType AudioClip::TypeFromPath(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return AudioType::UNKNOWN;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "mp3") return AudioType::MPEG;
    if (ext == "ogg") return AudioType::OGGVORBIS;
    if (ext == "wav") return AudioType::WAV;
    return AudioType::UNKNOWN;
}

} // namespace engine
