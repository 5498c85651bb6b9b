#pragma once
#include <memory>
#include <string>

namespace engine {

enum class AudioType { UNKNOWN = 0, MPEG, OGGVORBIS, WAV };

// A sound as it was packaged or downloaded: the encoded file bytes and their
// format. Decoding happens where the sound is played.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, std::string bytes, AudioType type)
        : name(std::move(name)), bytes(std::move(bytes)), type(type) {}

    // The format by file extension: ".mp3", ".ogg", ".wav"; UNKNOWN otherwise.
    static AudioType TypeFromPath(const std::string& path);

    std::string name;
    std::string bytes;
    AudioType type = AudioType::UNKNOWN;
};

} // namespace engine
