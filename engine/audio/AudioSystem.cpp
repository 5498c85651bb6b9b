#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool mixerOpen = false;
AudioSystem::Backend current = AudioSystem::Backend::Null;

void MixHook(void*, Uint8* stream, int len) {
    // A frame is one sample for each channel, here 2 × 2 = 4 bytes, so a buffer of 4096 bytes asks
    // for 1024 frames.
    const int frameBytes = static_cast<int>(sizeof(std::int16_t)) * AudioSystem::kChannels;
    AudioMixer::Get().Render(reinterpret_cast<std::int16_t*>(stream), len / frameBytes, AudioSystem::kChannels,
                             AudioSystem::kFrequency);
}

// One fixed format with no changes allowed: SDL converts for the hardware,
// and every decoded clip comes out alike whichever back-end is open.
bool OpenMixer(bool silent, std::string& error) {
    // The override priority beats a driver named in the environment. The reset matters when the
    // device is opened after a silent open, which would otherwise leave the dummy driver selected.
    if (silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudioDevice(AudioSystem::kFrequency, AUDIO_S16SYS, AudioSystem::kChannels, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        // Undone here because CloseMixer returns early while mixerOpen is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    mixerOpen = true;
    return true;
}

void CloseMixer() {
    if (!mixerOpen) return;
    // The hook goes first, so MixHook is not called during the teardown; the rest undoes
    // OpenMixer.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A WAV whose data chunk declares more than the file holds is cut short or
// forged; the decoder would take what is there as the whole sound.
bool WavIsWhole(const std::string& b, std::string& error) {
    if (AudioClip::TypeFromBytes(b) != AudioType::WAV) return true;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint64_t size = Le32(b, at + 4);
        std::uint64_t held = b.size() - at - 8;
        if (b.compare(at, 4, "data") == 0) {
            if (size <= held) return true;
            error = "the WAV data chunk declares " + std::to_string(size) + " bytes but the file holds " +
                    std::to_string(held);
            return false;
        }
        at += 8 + size + (size & 1); // chunks are padded to an even length
    }
    error = "the WAV file has no data chunk";
    return false;
}

} // namespace

void AudioSystem::UseNull() {
    // A silent mixer opened by Decode stays open for further decoding; only a real output is
    // closed.
    if (current == Backend::Device) CloseMixer();
    current = Backend::Null;
    AudioMixer::Get().UseDeviceClock(false);
}

bool AudioSystem::UseDevice() {
    if (current == Backend::Device) return true;
    // A silent mixer may be open from an earlier Decode and has to go before the real driver can
    // be chosen.
    CloseMixer();
    std::string error;
    if (!OpenMixer(false, error)) {
        Log::Warning("no sound output (" + error + "); playing silently");
        UseNull();
        return false;
    }
    current = Backend::Device;
    AudioMixer::Get().UseDeviceClock(true);
    // SDL may call MixHook from its audio thread as soon as it is hooked in, so the clock is
    // switched before this.
    Mix_HookMusic(MixHook, nullptr);
    return true;
}

AudioSystem::Backend AudioSystem::backend() { return current; }

void AudioSystem::Close() {
    CloseMixer();
    current = Backend::Null;
    AudioMixer::Get().UseDeviceClock(false);
}

bool AudioSystem::Decode(const std::string& bytes, AudioClip::Pcm& out, std::string& error) {
    if (!mixerOpen && !OpenMixer(true, error)) {
        error = "no sound decoder (" + error + ")";
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the sound file is too large";
        return false;
    }
    // The decoder also takes forms we never play (a WAVE without its RIFF
    // header, AIFF, ...), whose declared sizes no check here has read: only
    // the three kinds the game plays reach it.
    if (AudioClip::TypeFromBytes(bytes) == AudioType::UNKNOWN) {
        error = "the sound file is not MP3, Ogg Vorbis or WAV";
        return false;
    }
    if (!WavIsWhole(bytes, error)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here: the mixer does not free the stream on every failure path.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS || channels <= 0) {
        Mix_FreeChunk(chunk);
        error = "the decoder gave an unexpected sample format";
        return false;
    }
    // Whole frames only; a sound of none is no sound (and may have no buffer).
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels);
    if (!chunk->abuf || chunk->alen < frameBytes) {
        Mix_FreeChunk(chunk);
        error = "the sound decodes to no samples";
        return false;
    }
    out.channels = channels;
    out.frequency = frequency;
    out.data.resize(chunk->alen / sizeof(std::int16_t));
    std::memcpy(out.data.data(), chunk->abuf, out.data.size() * sizeof(std::int16_t));
    out.data.resize(out.data.size() - out.data.size() % channels);
    Mix_FreeChunk(chunk);
    return true;
}

} // namespace engine
