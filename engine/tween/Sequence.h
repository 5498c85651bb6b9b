#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

// Tweens and callbacks on one timeline. Append puts a tween after everything
// so far, Join starts it with the previous Append (or Join), Insert at a
// given time. Tweens added to a sequence are driven by it only (their own
// delay, loops, ease and callbacks still apply; their game/real time setting
// is the sequence's). The timeline itself is linear; build it before the
// sequence's first step — later additions are ignored.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(const Object* owner = nullptr);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    bool CanAdd(const Tween* tween) const;
    void Place(double at, const Tween& tween);
};

} // namespace engine::tween
