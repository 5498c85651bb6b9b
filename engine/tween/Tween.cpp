/*
 * Forwards each handle call to the TweenCore it shares with its copies, skipping the work when the
 * handle is empty. Setters return the handle for chaining and only store values, which the core
 * reads when it is next stepped or completed. Kill, Complete and Restart act on the core at once
 * and do nothing on one already killed.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"

namespace engine::tween {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
        // A custom curve takes priority in EaseAt, so it must go for the named ease to count.
        core_->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (core_) core_->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count becomes -1 and 0 becomes 1, so -5 loops for ever and 0 plays once.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (core_) core_->realTime = realTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLink(const Object* owner) {
    if (core_) core_->link = owner ? owner->Id() : 0;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) core_->target = target ? target->Id() : 0;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->killed) return;
    if (complete) core_->Complete();
    core_->Kill();
}

void Tween::Complete() {
    if (!core_ || core_->killed) return;
    core_->Complete();
    // Inside a sequence it stays alive, because a later loop may play it again.
    if (core_->autoKill && !core_->inSequence) core_->Kill();
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

void Tween::Restart() {
    if (!core_ || core_->killed || core_->inSequence) return;
    // Rewind leaves the started flag as it is: a tween that had started reuses its captured start
    // value and does not call OnStart again, but waits out its delay once more.
    core_->Rewind();
    core_->paused = false;
}

bool Tween::IsActive() const { return core_ && !core_->killed && core_->Alive(); }

bool Tween::IsPlaying() const { return IsActive() && !core_->paused && !core_->completed; }

bool Tween::IsComplete() const { return core_ && core_->completed; }

float Tween::Duration() const { return core_ ? static_cast<float>(core_->Span()) : 0.0f; }

float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0.0f; }

} // namespace engine::tween
