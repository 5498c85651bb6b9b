/*
 * Keeps named parameters in maps and runs at most one clip at a time as a timer. Play starts the
 * timer, Update adds the scaled frame time, and Finish ends it and calls the callbacks; SetTrigger
 * enters the same path when a clip has the trigger's name. An empty playing_ means that no clip
 * runs.
 */
#include "engine/anim/Animator.h"

#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

namespace engine {

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    ++triggerCounts_[name];
    if (HasClip(name)) {
        triggers_[name] = false;
        Play(name);
        return;
    }
    triggers_[name] = true;
}

void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }

bool Animator::GetTrigger(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

void Animator::AddClip(const std::string& name, float seconds, bool realTime) { clips_[name] = {seconds, realTime}; }

std::vector<Animator::ClipInfo> Animator::Clips() const {
    std::vector<ClipInfo> out;
    out.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) out.push_back({name, clip.seconds, clip.realTime});
    return out;
}

float Animator::ClipLength(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? 0.0f : it->second.seconds;
}

void Animator::Play(const std::string& name, std::function<void()> onComplete) {
    playing_ = name;
    clipTime_ = 0;
    onComplete_ = std::move(onComplete);
    // An unknown or zero-length clip ends here, so its callbacks run before Play returns.
    if (!HasClip(name) || clips_[name].seconds <= 0) Finish();
}

// Ends the clip without running onComplete or onClipEnd.
void Animator::Stop() {
    playing_.clear();
    onComplete_ = nullptr;
}

void Animator::Update() {
    if (playing_.empty()) return;
    // Play has already finished unknown names, so this lookup finds an existing clip.
    const Clip& clip = clips_[playing_];
    clipTime_ += (clip.realTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    if (clipTime_ >= clip.seconds) Finish();
}

void Animator::Finish() {
    // The state is moved out and cleared before the callbacks run, so that a callback can start
    // another clip without Finish wiping it afterwards.
    std::string name = playing_;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    playing_.clear();
    if (done) SafeCall("animator clip end", done);
    if (onClipEnd) SafeCall("animator clip end", [&] { onClipEnd(name); });
}

} // namespace engine
