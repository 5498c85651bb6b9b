/*
 * Passes the volume through to the mixer, so every listener shares one value.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioListener::volume() { return AudioMixer::Get().listenerVolume(); }

void AudioListener::SetVolume(float volume) { AudioMixer::Get().SetListenerVolume(volume); }

} // namespace engine
