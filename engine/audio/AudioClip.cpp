/*
 * Tells a sound's format from its path or its leading bytes, and decodes the bytes on first need.
 * LoadAudioData runs the decoder and records the outcome in state_; pcm calls it, and the length,
 * format and sample queries go through pcm, so the first of them may pay for the decoding. After a
 * failure they return zero or false.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioType AudioClip::TypeFromPath(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "v1.2/hit" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return AudioType::UNKNOWN;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "mp3") return AudioType::MPEG;
    if (ext == "ogg") return AudioType::OGGVORBIS;
    if (ext == "wav") return AudioType::WAV;
    return AudioType::UNKNOWN;
}

AudioType AudioClip::TypeFromBytes(const std::string& b) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    // RIFF is a container for several formats, so the WAVE tag at byte 8 is checked too. The size
    // test must come first, since compare throws when its start lies past the end.
    if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WAVE") == 0) return AudioType::WAV;
    if (b.compare(0, 4, "OggS") == 0) return AudioType::OGGVORBIS;
    if (b.compare(0, 3, "ID3") == 0) return AudioType::MPEG;
    // The top eleven bits must be set: 0xFF 0xFB matches, because 0xFB & 0xE0 is 0xE0.
    if (b.size() >= 2 && at(0) == 0xFF && (at(1) & 0xE0) == 0xE0) return AudioType::MPEG; // frame sync
    return AudioType::UNKNOWN;
}

const char* AudioClip::TypeName(AudioType type) {
    switch (type) {
    case AudioType::MPEG: return "MP3";
    case AudioType::OGGVORBIS: return "Ogg Vorbis";
    case AudioType::WAV: return "WAV";
    case AudioType::UNKNOWN: break;
    }
    return "unknown";
}

bool AudioClip::LoadAudioData() {
    // A failed clip is not tried again, so its warning is logged once.
    if (state_ != AudioDataLoadState::Unloaded) return state_ == AudioDataLoadState::Loaded;
    auto decoded = std::make_shared<Pcm>();
    std::string error;
    if (bytes.empty()) error = "no sound data";
    else if (!AudioSystem::Decode(bytes, *decoded, error)) {
        if (error.empty()) error = "cannot decode";
    }
    if (!error.empty()) {
        state_ = AudioDataLoadState::Failed;
        Log::Warning("sound \"" + name + "\": " + error);
        return false;
    }
    pcm_ = std::move(decoded);
    state_ = AudioDataLoadState::Loaded;
    return true;
}

std::shared_ptr<const AudioClip::Pcm> AudioClip::pcm() {
    LoadAudioData();
    return pcm_;
}

float AudioClip::length() {
    auto p = pcm();
    return p ? static_cast<float>(p->seconds()) : 0.0f;
}

std::int64_t AudioClip::samples() {
    auto p = pcm();
    return p ? p->frames() : 0;
}

int AudioClip::channels() {
    auto p = pcm();
    return p ? p->channels : 0;
}

int AudioClip::frequency() {
    auto p = pcm();
    return p ? p->frequency : 0;
}

bool AudioClip::GetData(std::vector<float>& data, std::int64_t offsetSamples) {
    auto p = pcm();
    // Zeroed first, so a failed clip or the part past its end reads as silence.
    std::fill(data.begin(), data.end(), 0.0f);
    if (!p) return false;
    // The offset counts frames: 100 in a stereo clip starts at value 200. A negative offset counts
    // as 0.
    std::int64_t first = std::max<std::int64_t>(0, offsetSamples) * p->channels;
    std::int64_t total = static_cast<std::int64_t>(p->data.size());
    // Scales 16-bit values to -1 up to just below 1: 16384 becomes 0.5.
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(data.size()) && first + i < total; ++i)
        data[i] = p->data[first + i] / 32768.0f;
    return true;
}

} // namespace engine
