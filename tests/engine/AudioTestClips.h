#pragma once
// Sounds made in memory for the audio tests: WAV files the real decoder reads.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testsupport {

// A 16-bit mono WAV file of the samples (-1..1).
inline std::string MakeWav(const std::vector<float>& samples, int rate) {
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xff));
        s.push_back(static_cast<char>(v >> 8));
    };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string w = "RIFF";
    u32(w, 36 + dataBytes);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1); // PCM
    u16(w, 1); // mono
    u32(w, static_cast<std::uint32_t>(rate));
    u32(w, static_cast<std::uint32_t>(rate * 2));
    u16(w, 2);
    u16(w, 16);
    w += "data";
    u32(w, dataBytes);
    for (float s : samples) u16(w, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
    return w;
}

// A short real MP3 (2 s), for what must be of the kind its address names.
inline const std::string& ToneMp3() {
    static const std::string bytes = [] {
        std::ifstream in(std::filesystem::path(BEATLANE_TESTS_DIR) / "engine" / "audio_fixtures" / "tone.mp3",
                         std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return bytes;
}

// A constant level: what a mix of it reads shows the gain applied exactly.
inline std::shared_ptr<engine::AudioClip> LevelClip(const std::string& name, float level, double seconds,
                                                    int rate = 44100) {
    std::vector<float> s(static_cast<size_t>(seconds * rate), level);
    return std::make_shared<engine::AudioClip>(name, MakeWav(s, rate), engine::AudioType::WAV);
}

inline std::shared_ptr<engine::AudioClip> ToneClip(const std::string& name, double frequency, double seconds,
                                                   float amplitude = 0.5f, int rate = 44100) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * frequency * i / rate));
    return std::make_shared<engine::AudioClip>(name, MakeWav(s, rate), engine::AudioType::WAV);
}

} // namespace testsupport
