/*
 * Plays music on one shared source and sound effects on a separate source per loaded clip, with
 * further objects for clips that need their own volume or position. Init must run first: it
 * creates the shared source and starts the asynchronous effect load, whose clips arrive one by one
 * in OnEffectClip. Music changes go through GetUseTime, which notes when the outgoing clip was
 * last used. Delayed work holds Refs and tests them, since its targets may be destroyed during the
 * wait.
 */
#include "foundation/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Scheduler.h"
#include "foundation/AddressableHelper.h"
#include "foundation/MusicData.h"
#include "foundation/ObjectPool.h"

void SoundManager::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    gameObject()->GetOrAddComponent<engine::AudioListener>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    if (!effSoucesPar) effSoucesPar = engine::GameObject::Create("effSouce", transform());

    // The load may finish after this object is destroyed; the Ref then reads null and both
    // callbacks do nothing.
    engine::Ref<SoundManager> self = this;
    auto load = Quillet::AddressableHelper::LoadAssetsAsync<engine::AudioClip>(
        soundKey, [self](const std::shared_ptr<engine::AudioClip>& clip) {
            if (self) self->OnEffectClip(clip);
        });
    load.Then([self](const Quillet::AddressableHelper::Handle<engine::AudioClip>& done) {
        if (self && !done.Succeeded()) engine::Log::Warning("音效加载失败: " + done.Error());
    });
}

void SoundManager::OnEffectClip(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::GameObject* par = effSoucesPar.get();
    // The first clip of a name wins; a repeated one would add a second source and orphan the
    // first.
    if (!clip || !par || audioSources.count(clip->name)) return;
    auto* source = par->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    audioSources[clip->name] = source;
}

void SoundManager::GetUseTime() {
    engine::AudioSource* source = _audioSource.get();
    if (!source || !source->clip()) return;
    // The use is noted under the first five characters of the clip name; a shorter name is passed
    // whole.
    MusicData::NoteClipUse(source->clip()->name.substr(0, 5), engine::Time::realtimeSinceStartup());
}

void SoundManager::AudioPlay(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    // Must come before SetClip, because GetUseTime reads the clip the source still holds.
    GetUseTime();
    source->Stop();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
}

void SoundManager::AudioClipBenginTime(const std::shared_ptr<engine::AudioClip>& clip, float startMilliseconds,
                                       bool loop) {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    GetUseTime();
    source->Stop();
    source->SetClip(clip);
    source->SetLoop(loop);
    // The source takes seconds: 1500 ms becomes 1.5.
    source->SetTime(startMilliseconds / 1000.0f);
    source->Play();
}

void SoundManager::AudioPause() {
    if (auto* source = _audioSource.get()) source->Pause();
}

void SoundManager::AudioUnPause() {
    if (auto* source = _audioSource.get()) source->UnPause();
}

void SoundManager::AudioStop() {
    if (auto* source = _audioSource.get()) source->Stop();
    GetUseTime();
}

bool SoundManager::CheckNowPlay() {
    auto* source = _audioSource.get();
    return source && source->isPlaying();
}

void SoundManager::CloseAudio() {
    // Cancels the waits begun by AudioDelayPlay and AudioPlayer, so no late Play reaches the
    // emptied source and a pending callback is dropped.
    StopAllRoutines();
    if (auto* source = _audioSource.get()) source->SetClip(nullptr);
}

void SoundManager::AudioPlay(const std::string& path, bool loop) {
    if (auto clip = clipdata.GetClip(path)) AudioPlay(clip, loop);
}

void SoundManager::AudioSwitch(const std::string& path) {
    auto clip = clipdata.GetClip(path);
    engine::AudioSource* source = _audioSource.get();
    // An unknown path leaves the current music untouched.
    if (!clip || !source) return;
    AudioPlay(clip, source->loop()); // stops the old clip and stamps its last use
}

engine::Routine SoundManager::PlayAfter(float delaySeconds) {
    co_await engine::Wait::Seconds(delaySeconds);
    if (auto* source = _audioSource.get()) source->Play();
}

void SoundManager::AudioDelayPlay(const std::string& path, float delaySeconds) {
    auto clip = clipdata.GetClip(path);
    engine::AudioSource* source = _audioSource.get();
    if (!clip || !source) return;
    GetUseTime();
    source->Stop();
    // The loop flag is not set here, so the source keeps the one from its previous use.
    source->SetClip(clip);
    StartRoutine(PlayAfter(delaySeconds));
}

engine::Routine SoundManager::CallAfter(float seconds, std::function<void()> callback) {
    co_await engine::Wait::Seconds(seconds);
    if (callback) engine::SafeCall("sound callback", callback);
}

void SoundManager::AudioPlayer(const std::string& path, std::function<void()> callback) {
    AudioPlayer(path, std::move(callback), 0.0f);
}

void SoundManager::AudioPlayer(const std::string& path, std::function<void()> callback, float extraSeconds) {
    auto clip = clipdata.GetClip(path);
    // Without a clip or a source the callback is never called.
    if (!clip || !_audioSource) return;
    AudioPlay(clip, false);
    // The wait follows the clip's length, not the source's state: 3 s plus 0.5 extra calls back
    // after 3.5 s, even if the music was paused or replaced meanwhile.
    StartRoutine(CallAfter(clip->length() + extraSeconds, std::move(callback)));
}

void SoundManager::PlayOneShot(EnumSound sound, float value, bool isLevel, float time) {
    auto it = audioSources.find(EnumName(sound));
    // An effect that has not loaded yet, or failed to, is silently skipped.
    if (it == audioSources.end()) return;
    engine::AudioSource* source = it->second.get();
    if (!source) return;
    // Outside levels the scale is raised to at least 2: 0.5 becomes 2 and 3 stays 3, while with
    // isLevel 0.5 stays 0.5.
    float scale = (value < 2.0f && !isLevel) ? 2.0f : value;
    source->SetTime(time);
    source->PlayOneShot(source->clip(), scale);
}

void SoundManager::AudioInstantiate(const std::shared_ptr<engine::AudioClip>& clip, float volume, float time) {
    if (!clip) return;
    ObjectPool* pool = ObjectPool::Instance();
    // Takes a used object from the pool if there is one. It may still carry its source and old
    // settings, hence GetOrAddComponent and the full set of assignments below.
    engine::GameObject* go = pool ? pool->GetInPool("eff2D") : nullptr;
    if (!go) go = engine::GameObject::Create("eff2D", transform());
    go->SetActive(true);
    auto* source = go->GetOrAddComponent<engine::AudioSource>();
    source->SetLoop(false);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetTime(time);
    source->Play();
    engine::Ref<engine::GameObject> back = go;
    // Returns the object after the clip's whole length, even when time starts it further in: a 2 s
    // clip begun at 0.5 still goes back after 2 s.
    engine::Scheduler::Delay(Id(), [back] {
        ObjectPool* pool = ObjectPool::Instance();
        if (back && pool) pool->PutInPool(back.get());
    }, clip->length());
}

void SoundManager::AudioAtPoint(const std::string& path, const glm::vec3& position) {
    auto clip = clipdata.GetClip(path);
    if (!clip) return;
    // Unlike AudioInstantiate this bypasses the pool: the object is made for one sound and
    // destroyed once the clip's length has passed.
    engine::GameObject* go = engine::GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->Play();
    engine::Ref<engine::GameObject> done = go;
    engine::Scheduler::Delay(Id(), [done] {
        if (done) engine::Object::Destroy(done.get());
    }, clip->length());
}

void SoundManager::AudioSourceOther(engine::GameObject* object, const std::string& path) {
    if (!object) return;
    auto* source = object->GetComponent<engine::AudioSource>();
    auto clip = clipdata.GetClip(path);
    // The object must bring its own source; none is added, and its loop flag and volume stay as
    // they were.
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}
