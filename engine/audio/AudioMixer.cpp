/*
 * Keeps the playing voices of each channel and moves them by one of two clocks. Under game time,
 * calls that read or change playback first run SyncLocked, which advances the voices by the time
 * passed since the last sync. Under the device clock SyncLocked does nothing, and Render moves the
 * voices while mixing them. Both ways end in Advance, which decides whether a voice wraps or ends.
 * One mutex guards all of this state, including the scratch buffer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AudioMixer& AudioMixer::Get() {
    // Never destroyed: the device thread may still call Render while the
    // process exits.
    static AudioMixer* mixer = [] {
        auto* m = new AudioMixer();
        Engine::OnShutdown([m] { m->Reset(); });
        return m;
    }();
    return *mixer;
}

AudioMixer::AudioMixer() = default;

AudioMixer::Channel* AudioMixer::Find(ChannelId id) {
    auto it = channels_.find(id);
    return it == channels_.end() ? nullptr : &it->second;
}

// Returns false once the voice has ended. A looping voice keeps its overshoot: position 990 plus
// 30 in a clip of 1000 frames gives 20, and fmod also covers steps longer than the clip. An empty
// clip ends even when looping.
bool AudioMixer::Advance(Voice& v, double frames, bool loop) {
    const double n = static_cast<double>(v.pcm ? v.pcm->frames() : 0);
    v.pos += frames;
    if (v.pos < n) return true;
    if (loop && n > 0) {
        v.pos = std::fmod(v.pos, n);
        return true;
    }
    return false;
}

// The caller must already hold mutex_, which cannot be locked twice by one thread.
void AudioMixer::SyncLocked() {
    if (device_) return;
    double now = Time::timeAsDouble();
    double dt = now - lastSync_;
    // Stored before the early return, so after a clock reset counting goes on from the new time. A
    // second call at the same time sees dt 0 and moves nothing.
    lastSync_ = now;
    if (dt <= 0) return; // the clock was reset
    for (auto& [id, ch] : channels_) {
        // The sync time has moved on regardless, so a paused channel does not catch up on the
        // pause later.
        if (ch.paused) continue;
        const Settings& s = ch.settings;
        // Seconds become clip frames: 0.5 s at pitch 2 in a 44100 Hz clip is 44100 frames.
        if (ch.hasMain && !Advance(ch.main, dt * s.pitch * ch.main.pcm->frequency, s.loop)) {
            ch.hasMain = false;
            ch.main = {};
        }
        for (auto it = ch.oneShots.begin(); it != ch.oneShots.end();)
            it = Advance(*it, dt * s.pitch * it->pcm->frequency, false) ? std::next(it) : ch.oneShots.erase(it);
    }
}

AudioMixer::ChannelId AudioMixer::Open() {
    std::lock_guard lock(mutex_);
    SyncLocked();
    ChannelId id = nextId_++;
    channels_[id];
    return id;
}

void AudioMixer::Close(ChannelId id) {
    std::lock_guard lock(mutex_);
    channels_.erase(id);
}

void AudioMixer::Configure(ChannelId id, const Settings& settings) {
    std::lock_guard lock(mutex_);
    // Syncing before the change charges the time already passed to the old pitch and loop setting.
    SyncLocked();
    if (Channel* ch = Find(id)) ch->settings = settings;
}

void AudioMixer::Play(ChannelId id, PcmPtr pcm, double startSeconds) {
    std::lock_guard lock(mutex_);
    // Without this sync, the next one would advance the new voice by time from before it started.
    SyncLocked();
    Channel* ch = Find(id);
    // A null clip leaves the current voice and any pause as they were.
    if (!ch || !pcm) return;
    ch->paused = false;
    ch->main = Voice{std::move(pcm), 0, 1.0f};
    // Advancing from 0 applies the start offset under the loop rule: a looping 4 s clip started at
    // 9 s begins at 1 s, while a non-looping one ends here.
    ch->hasMain = Advance(ch->main, std::max(0.0, startSeconds) * ch->main.pcm->frequency, ch->settings.loop);
    if (!ch->hasMain) ch->main = {};
}

void AudioMixer::PlayOneShot(ChannelId id, PcmPtr pcm, float volumeScale) {
    std::lock_guard lock(mutex_);
    SyncLocked();
    Channel* ch = Find(id);
    // MixVoice reads a frame before it tests for the end, so an empty clip must not get in.
    if (!ch || !pcm || pcm->frames() == 0) return;
    ch->oneShots.push_back(Voice{std::move(pcm), 0, volumeScale});
}

void AudioMixer::Stop(ChannelId id) {
    std::lock_guard lock(mutex_);
    SyncLocked();
    if (Channel* ch = Find(id)) {
        ch->hasMain = false;
        ch->main = {};
        ch->oneShots.clear();
        ch->paused = false;
    }
}

void AudioMixer::SetPaused(ChannelId id, bool paused) {
    std::lock_guard lock(mutex_);
    // Time up to this call still counts under the old pause state.
    SyncLocked();
    if (Channel* ch = Find(id)) ch->paused = paused;
}

void AudioMixer::Seek(ChannelId id, double seconds) {
    std::lock_guard lock(mutex_);
    SyncLocked();
    Channel* ch = Find(id);
    if (!ch || !ch->hasMain) return;
    double n = static_cast<double>(ch->main.pcm->frames());
    ch->main.pos = std::clamp(seconds * ch->main.pcm->frequency, 0.0, n);
}

bool AudioMixer::IsPlaying(ChannelId id) {
    std::lock_guard lock(mutex_);
    SyncLocked();
    Channel* ch = Find(id);
    return ch && !ch->paused && (ch->hasMain || !ch->oneShots.empty());
}

bool AudioMixer::IsPaused(ChannelId id) {
    std::lock_guard lock(mutex_);
    SyncLocked();
    Channel* ch = Find(id);
    return ch && ch->paused;
}

bool AudioMixer::MainPosition(ChannelId id, double& seconds) {
    std::lock_guard lock(mutex_);
    SyncLocked();
    Channel* ch = Find(id);
    if (!ch || !ch->hasMain) return false;
    seconds = ch->main.pos / ch->main.pcm->frequency;
    return true;
}

int AudioMixer::OneShotCount(ChannelId id) {
    std::lock_guard lock(mutex_);
    SyncLocked();
    Channel* ch = Find(id);
    return ch ? static_cast<int>(ch->oneShots.size()) : 0;
}

bool AudioMixer::RecentSamples(ChannelId id, int channel, int count, std::vector<float>& out) {
    out.assign(std::max(0, count), 0.0f);
    std::lock_guard lock(mutex_);
    SyncLocked();
    Channel* ch = Find(id);
    if (!ch || !ch->hasMain || ch->paused) return false;
    const AudioClip::Pcm& pcm = *ch->main.pcm;
    const int c = std::clamp(channel, 0, pcm.channels - 1);
    // The listener volume is left out, so the samples do not depend on the master gain.
    const float gain = ch->settings.mute ? 0.0f : ch->settings.volume;
    const std::int64_t end = static_cast<std::int64_t>(ch->main.pos);
    const std::int64_t frames = pcm.frames();
    for (int k = 0; k < count; ++k) {
        // With the position at 1000 and a count of 4, this reads frames 996 to 999.
        std::int64_t f = end - count + k;
        if (f < 0 || f >= frames) continue; // before the start: silence
        out[k] = pcm.data[f * pcm.channels + c] / 32768.0f * gain;
    }
    return true;
}

// Adds one voice into scratch_, which Render has cleared and sized. The step is in clip frames per
// output frame, and fractional positions blend two neighbouring frames. When the voice ends early,
// the remaining output frames are left as they are.
void AudioMixer::MixVoice(Voice& v, bool loop, float gain, double step, int frames,
                          int outChannels, bool& ended) {
    ended = false;
    // Moving on in silence lets an unmuted source resume where it would have been.
    if (gain == 0.0f) { // silent: only the position moves
        ended = !Advance(v, step * frames, loop);
        return;
    }
    const AudioClip::Pcm& pcm = *v.pcm;
    const std::int64_t n = pcm.frames();
    for (int f = 0; f < frames; ++f) {
        std::int64_t i0 = static_cast<std::int64_t>(v.pos);
        double frac = v.pos - static_cast<double>(i0);
        std::int64_t i1 = i0 + 1;
        // The last frame blends into the first when looping, otherwise into silence.
        if (i1 >= n) i1 = loop ? 0 : -1;
        for (int oc = 0; oc < outChannels; ++oc) {
            // A mono clip feeds every output channel; clip channels beyond the output's count are
            // dropped.
            int c = std::min(oc, pcm.channels - 1);
            float s0 = pcm.data[i0 * pcm.channels + c] / 32768.0f;
            float s1 = i1 >= 0 ? pcm.data[i1 * pcm.channels + c] / 32768.0f : 0.0f;
            // For example, s0 = 0.2, s1 = 0.6 and frac = 0.25 give 0.3 before the gain.
            scratch_[f * outChannels + oc] += (s0 + (s1 - s0) * static_cast<float>(frac)) * gain;
        }
        if (!Advance(v, step, loop)) {
            ended = true;
            return;
        }
    }
}

void AudioMixer::Render(std::int16_t* out, int frames, int outChannels, int frequency) {
    std::lock_guard lock(mutex_);
    const size_t total = static_cast<size_t>(frames) * outChannels;
    scratch_.assign(total, 0.0f);
    for (auto& [id, ch] : channels_) {
        if (ch.paused) continue;
        const Settings& s = ch.settings;
        const float gain = s.mute ? 0.0f : s.volume * listener_;
        bool ended = false;
        if (ch.hasMain) {
            // The step also converts the sample rate: a 22050 Hz clip at pitch 1 on a 44100 Hz
            // output moves 0.5 frames per output frame.
            MixVoice(ch.main, s.loop, gain, s.pitch * ch.main.pcm->frequency / frequency, frames, outChannels, ended);
            if (ended) {
                ch.hasMain = false;
                ch.main = {};
            }
        }
        for (auto it = ch.oneShots.begin(); it != ch.oneShots.end();) {
            MixVoice(*it, false, gain * it->scale, s.pitch * it->pcm->frequency / frequency, frames, outChannels, ended);
            it = ended ? ch.oneShots.erase(it) : std::next(it);
        }
    }
    // Clamped only after all voices are summed, so a loud mix flattens at the limits instead of
    // wrapping around.
    for (size_t i = 0; i < total; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
}

void AudioMixer::UseDeviceClock(bool device) {
    std::lock_guard lock(mutex_);
    // Settles the time passed under the old clock before switching.
    SyncLocked();
    device_ = device;
    // Returning to game time must not replay the time that passed under the device clock.
    lastSync_ = Time::timeAsDouble();
}

bool AudioMixer::deviceClock() {
    std::lock_guard lock(mutex_);
    return device_;
}

void AudioMixer::SetListenerVolume(float volume) {
    std::lock_guard lock(mutex_);
    listener_ = std::max(0.0f, volume);
}

float AudioMixer::listenerVolume() {
    std::lock_guard lock(mutex_);
    return listener_;
}

void AudioMixer::Reset() {
    std::lock_guard lock(mutex_);
    // nextId_ is not reset, so an id from before the reset finds no channel and cannot reach a
    // newer one.
    channels_.clear();
    lastSync_ = 0;
    listener_ = 1.0f;
}

} // namespace engine
