/*
 * Builds a timeline of child tweens and callbacks, each stored with its start time, while duration
 * tracks the end. The adding methods first ask CanAdd and, when refused, change nothing but still
 * return the sequence, so a chain of calls goes on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Sequence Sequence::Create(const Object* owner) {
    auto core = std::make_shared<detail::TweenCore>();
    core->isSequence = true;
    core->ease = Ease::Linear;
    core->link = owner ? owner->Id() : 0;
    TweenManager::Add(core);
    return Sequence(core);
}

bool Sequence::CanAdd(const Tween* tween) const {
    if (!core_ || core_->killed) return false;
    if (core_->started || core_->position > 0) {
        Log::Warning("tween sequence: cannot add to a sequence that has started");
        return false;
    }
    // Intervals and callbacks pass no tween, so for them only the sequence itself is checked.
    if (!tween) return true;
    auto& t = tween->core_;
    if (!t || t->killed) return false;
    // Place sets inSequence, so a tween can be added to one sequence only once; the first test
    // keeps a sequence out of itself.
    if (t == core_ || t->inSequence || t->started) {
        Log::Warning("tween sequence: the tween is already running or in a sequence");
        return false;
    }
    return true;
}

void Sequence::Place(double at, const Tween& tween) {
    auto& t = tween.core_;
    t->inSequence = true;
    detail::TweenCore::Child c;
    c.at = at;
    c.tween = t;
    core_->children.push_back(std::move(c));
    // The end moves only when a child outlasts it: a span of 2 placed at 1 leaves a duration of 5
    // alone.
    core_->duration = std::max(core_->duration, at + t->Span());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!CanAdd(&tween)) return *this;
    core_->lastAppendAt = core_->duration;
    Place(core_->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!CanAdd(&tween)) return *this;
    // Starts together with the last appended or inserted tween: if Append placed one at 2, this
    // one starts at 2 as well, even when an AppendInterval came between.
    Place(core_->lastAppendAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (!CanAdd(&tween)) return *this;
    core_->lastAppendAt = std::max(0.0f, at);
    Place(core_->lastAppendAt, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd(nullptr)) return *this;
    core_->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!CanAdd(nullptr)) return *this;
    detail::TweenCore::Child c;
    // Sits at the current end and takes no time, so a tween appended next starts at the same
    // moment.
    c.at = core_->duration;
    c.callback = std::move(fn);
    core_->children.push_back(std::move(c));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (!CanAdd(nullptr)) return *this;
    detail::TweenCore::Child c;
    c.at = std::max(0.0f, at);
    c.callback = std::move(fn);
    // A callback beyond the end stretches the sequence, and a later Append then starts at the
    // callback's time.
    core_->duration = std::max(core_->duration, c.at);
    core_->children.push_back(std::move(c));
    return *this;
}

} // namespace engine::tween
