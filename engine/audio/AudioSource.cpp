/*
 * Drives one mixer channel, opened in the constructor and closed in the destructor. The mixer owns
 * the voices and their positions; the source keeps the clip, its settings and a start time for the
 * next Play. Each setter changes the local settings and pushes them whole to the channel.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Spectrum.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() : channel_(AudioMixer::Get().Open()) {}

AudioSource::~AudioSource() { AudioMixer::Get().Close(channel_); }

void AudioSource::Push() { AudioMixer::Get().Configure(channel_, settings_); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it; a different one stops all voices,
    // one-shots included.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source");
        return;
    }
    // The first use of a clip decodes it here, inside the call.
    auto pcm = clip_->pcm();
    if (!pcm) return;
    AudioMixer::Get().Play(channel_, std::move(pcm), startTime_);
    // The start time serves one Play; the next begins at 0 unless SetTime is called again.
    startTime_ = 0.0f;
}

void AudioSource::Pause() { AudioMixer::Get().SetPaused(channel_, true); }

void AudioSource::UnPause() { AudioMixer::Get().SetPaused(channel_, false); }

void AudioSource::Stop() {
    AudioMixer::Get().Stop(channel_);
    startTime_ = 0.0f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play a disabled audio source");
        return;
    }
    // One-shots join the voices already on the channel and leave the main one running.
    if (auto pcm = clip->pcm()) AudioMixer::Get().PlayOneShot(channel_, std::move(pcm), std::max(0.0f, volumeScale));
}

bool AudioSource::isPlaying() const { return AudioMixer::Get().IsPlaying(channel_); }

float AudioSource::time() const {
    double seconds = 0;
    if (AudioMixer::Get().MainPosition(channel_, seconds)) return static_cast<float>(seconds);
    // With no main voice, this reports where the next Play will start.
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    double now = 0;
    // Moves the main voice if there is one, even a paused one; otherwise the time is kept for the
    // next Play.
    if (AudioMixer::Get().MainPosition(channel_, now)) AudioMixer::Get().Seek(channel_, seconds);
    else startTime_ = seconds;
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::max(0.0f, volume);
    Push();
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = std::max(0.0f, pitch);
    Push();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    Push();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    Push();
}

void AudioSource::GetSpectrumData(std::vector<float>& samples, int channel, FFTWindow window) const {
    const size_t n = samples.size();
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, but 1000 & 999 is
    // 992.
    if (n < 64 || n > 8192 || (n & (n - 1)) != 0) {
        Log::Error("GetSpectrumData: the array size must be a power of two from 64 to 8192");
        return;
    }
    std::vector<float> recent;
    // Asks for twice as many samples as there are output values: 1024 values need the last 2048
    // samples.
    if (!AudioMixer::Get().RecentSamples(channel_, channel, static_cast<int>(2 * n), recent)) {
        std::fill(samples.begin(), samples.end(), 0.0f);
        return;
    }
    Spectrum::Compute(recent, window, samples);
}

// Stops rather than pauses, so the position and any pending start time are lost.
void AudioSource::OnDisable() { Stop(); }

} // namespace engine
