#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The voices of every audio source: a main voice (the source's clip) and any
// one-shots, and how they advance. AudioSource is its face; the output device
// calls Render from its own thread, so every call takes one lock.
//
// Two clocks. Null (headless, tests): positions follow game time, advanced
// lazily to Time::timeAsDouble() at every call, so a source reads the same
// time wherever in the frame it is asked and a run replays exactly. Device:
// positions advance by the frames Render hands to the sound card.
class AudioMixer {
public:
    using ChannelId = std::uint64_t;
    using PcmPtr = std::shared_ptr<const AudioClip::Pcm>;

    struct Settings {
        float volume = 1.0f; // gain, above 1 allowed
        float pitch = 1.0f;  // playback speed, 0 or more
        bool loop = false;
        bool mute = false;
    };

    static AudioMixer& Get();

    ChannelId Open();
    void Close(ChannelId id);
    void Configure(ChannelId id, const Settings& settings);

    // Starts the main voice at startSeconds (a non-looping start past the end
    // plays nothing) and lifts a pause.
    void Play(ChannelId id, PcmPtr pcm, double startSeconds);
    // An extra voice from the start, at the channel's gain × scale; never loops.
    void PlayOneShot(ChannelId id, PcmPtr pcm, float volumeScale);
    void Stop(ChannelId id);
    void SetPaused(ChannelId id, bool paused);
    // Moves the main voice; clamped to the clip.
    void Seek(ChannelId id, double seconds);

    // Any voice sounding (main or one-shot) and not paused.
    bool IsPlaying(ChannelId id);
    bool IsPaused(ChannelId id);
    // The main voice's position when it is playing or paused.
    bool MainPosition(ChannelId id, double& seconds);
    int OneShotCount(ChannelId id);

    // The `count` samples of one channel of the main voice that end at its
    // position, at the source's gain; zeros and false while it is not playing.
    bool RecentSamples(ChannelId id, int channel, int count, std::vector<float>& out);

    // Mixes `frames` interleaved frames of `outChannels` at `frequency` into
    // `out` (clamped to 16 bits) and advances the voices by them.
    void Render(std::int16_t* out, int frames, int outChannels, int frequency);

    // True: positions advance only in Render. False: with game time.
    void UseDeviceClock(bool device);
    bool deviceClock();

    void SetListenerVolume(float volume);
    float listenerVolume();

    // Forgets every voice (engine shutdown).
    void Reset();

private:
    struct Voice {
        PcmPtr pcm;
        double pos = 0; // in frames of the clip
        float scale = 1.0f;
    };
    struct Channel {
        Settings settings;
        bool hasMain = false;
        Voice main;
        std::list<Voice> oneShots;
        bool paused = false;
    };

    AudioMixer();
    void SyncLocked();
    Channel* Find(ChannelId id);
    static bool Advance(Voice& v, double frames, bool loop);
    void MixVoice(Voice& v, bool loop, float gain, double step, int frames, int outChannels,
                  bool& ended);

    std::mutex mutex_;
    std::unordered_map<ChannelId, Channel> channels_;
    ChannelId nextId_ = 1;
    bool device_ = false;
    double lastSync_ = 0;
    float listener_ = 1.0f;
    std::vector<float> scratch_;
};

} // namespace engine
