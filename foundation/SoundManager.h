#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/ClipData.h"
#include "foundation/EnumSound.h"
#include "foundation/MonoSingleton.h"

// The game's one sound service: one music source for song audio, and one
// source per effect clip so that effects never cut each other or the music.
// It stamps the last use of the song audio it replaces or stops, for the
// catalogue's clip release.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    bool WantsFrameSteps() const override { return false; }

    // Content label of the effect clips.
    static constexpr const char* soundKey = "Sound";

    engine::Ref<engine::AudioSource> _audioSource;
    std::map<std::string, engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::GameObject> effSoucesPar;
    ClipData clipdata;

    // Keeps the object, adds the listener, the music source and "effSouce",
    // and loads the effect clips; an effect asked for before its clip has
    // arrived is not played.
    void Init();

    // Music, all on the music source.
    void AudioPlay(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void AudioClipBenginTime(const std::shared_ptr<engine::AudioClip>& clip, float startMilliseconds, bool loop);
    void AudioPause();
    void AudioUnPause();
    void AudioStop();
    bool CheckNowPlay();
    // Stops the delayed plays and callbacks and takes the clip off the source.
    void CloseAudio();

    // The same for sounds of the application package by resource path.
    void AudioPlay(const std::string& path, bool loop);
    void AudioSwitch(const std::string& path);
    void AudioDelayPlay(const std::string& path, float delaySeconds);
    void AudioPlayer(const std::string& path, std::function<void()> callback);
    void AudioPlayer(const std::string& path, std::function<void()> callback, float extraSeconds);

    // Effects. Interface sounds (isLevel false) play at a scale of 2 when
    // value is below 2; in-run sounds at the value given.
    void PlayOneShot(EnumSound sound, float value = 1.0f, bool isLevel = false, float time = 0.0f);
    // Plays a clip on a pooled "eff2D" object, handed back after the clip's length.
    void AudioInstantiate(const std::shared_ptr<engine::AudioClip>& clip, float volume, float time);
    void AudioAtPoint(const std::string& path, const glm::vec3& position);
    void AudioSourceOther(engine::GameObject* object, const std::string& path);

    // Files the real time since start-up under the first five characters of
    // the music source's clip name (the song id) in the catalogue's
    // last-use table; nothing when the source holds no clip.
    void GetUseTime();

private:
    engine::Routine PlayAfter(float delaySeconds);
    engine::Routine CallAfter(float seconds, std::function<void()> callback);
    void OnEffectClip(const std::shared_ptr<engine::AudioClip>& clip);
};
