#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip, and one-shots beside it, on the current back-end (see
// AudioSystem). Disabling the source or deactivating its object stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    bool WantsFrameSteps() const override { return false; }

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from the beginning, or from the time set while stopped;
    // restarts it when it plays already. Does nothing without a clip, on a
    // disabled source or for a clip that cannot be decoded.
    void Play();
    // Pauses the clip and the one-shots; UnPause carries on where they were.
    void Pause();
    void UnPause();
    // Stops the clip and the one-shots; the time goes back to 0.
    void Stop();
    // Plays a clip once beside whatever plays, at volume × volumeScale; it
    // cuts nothing and is cut only by Stop.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // The clip or a one-shot sounds (a paused source does not).
    bool isPlaying() const;
    // The clip's play position in seconds. Set while stopped, it is where the
    // next Play starts.
    float time() const;
    void SetTime(float seconds);

    float volume() const { return settings_.volume; }
    void SetVolume(float volume); // 0 or more; above 1 amplifies
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch); // 0 or more
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute);

    // The magnitude spectrum of the clip around its play position: samples
    // gets one value per bin of width rate / (2 × size); its size must be a
    // power of two from 64 to 8192. Zeros while nothing plays.
    void GetSpectrumData(std::vector<float>& samples, int channel, FFTWindow window) const;

    void OnDisable() override;

    // The source's voices in the mixer (tests look at them there).
    AudioMixer::ChannelId channelId() const { return channel_; }

private:
    void Push();

    AudioMixer::ChannelId channel_ = 0;
    std::shared_ptr<AudioClip> clip_;
    AudioMixer::Settings settings_;
    float startTime_ = 0.0f;
};

} // namespace engine
