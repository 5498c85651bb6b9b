#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AudioType { UNKNOWN = 0, MPEG, OGGVORBIS, WAV };

enum class AudioDataLoadState { Unloaded = 0, Loaded, Failed };

// A sound as it was packaged or downloaded: the encoded file bytes and their
// format. The samples are decoded on first need (playing, length, GetData),
// once; a clip that cannot be decoded stays silent with length 0.
class AudioClip {
public:
    // Decoded samples: 16-bit, interleaved by channel. Shared with the mixer,
    // so a clip may be destroyed while its last sound still plays.
    struct Pcm {
        std::vector<std::int16_t> data;
        int channels = 2;
        int frequency = 44100;
        std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(data.size()) / channels : 0; }
        double seconds() const { return frequency > 0 ? static_cast<double>(frames()) / frequency : 0.0; }
    };

    AudioClip() = default;
    AudioClip(std::string name, std::string bytes, AudioType type)
        : name(std::move(name)), bytes(std::move(bytes)), type(type) {}

    // The format by file extension: ".mp3", ".ogg", ".wav"; UNKNOWN otherwise.
    static AudioType TypeFromPath(const std::string& path);
    // The format the bytes start as (RIFF/WAVE, an Ogg page, an ID3 tag or
    // an MPEG frame); UNKNOWN otherwise.
    static AudioType TypeFromBytes(const std::string& bytes);
    static const char* TypeName(AudioType type);

    std::string name;
    std::string bytes;
    AudioType type = AudioType::UNKNOWN;

    // Decodes now if not done yet; false (logged once) when the bytes are not
    // a sound the decoder reads.
    bool LoadAudioData();
    AudioDataLoadState loadState() const { return state_; }

    // Length in seconds; 0 when it cannot be decoded.
    float length();
    // Sample frames per channel, channels and sample rate of the decoded sound.
    std::int64_t samples();
    int channels();
    int frequency();

    // Fills `data` with interleaved samples in -1..1 from the frame offset on;
    // past the end it fills zeros. False when the clip cannot be decoded.
    bool GetData(std::vector<float>& data, std::int64_t offsetSamples);

    // The decoded samples for the mixer, or null when they cannot be had.
    std::shared_ptr<const Pcm> pcm();

private:
    AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
    std::shared_ptr<const Pcm> pcm_;
};

} // namespace engine
