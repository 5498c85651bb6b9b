/*
 * Turns a time on a tween's clock into a written value and its callbacks. Goto maps the time to a
 * loop pass and a 0..1 progress, then either writes the eased value through the plugin or hands
 * the local time to GotoChildren, which calls Goto on the children. Callbacks may kill the tween,
 * so killed is checked again after they run. The started, completed, fired and lastPos fields keep
 * repeated steps from repeating work.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/SafeCall.h"

namespace engine::tween::detail {
namespace {
// Frame times add up in floating point: 60 steps of 1/60 s may fall short of
// 1 s by a rounding error, which must not cost a whole extra frame.
constexpr double kEpsilon = 1e-6;
} // namespace

void Call(const std::function<void()>& fn, const char* what) {
    if (fn) SafeCall(what, fn);
}

bool TweenCore::Alive() const {
    return (target == 0 || Object::FromId(target)) && (link == 0 || Object::FromId(link));
}

float TweenCore::EaseAt(double p) const {
    float t = static_cast<float>(p);
    if (curve) {
        float v = 0;
        // A failing curve falls back to linear progress instead of stopping the tween.
        if (!SafeCall("tween curve", [&] { v = curve(t); })) return t;
        return v;
    }
    return EaseValue(ease, t, overshoot);
}

void TweenCore::Goto(double pos) {
    if (killed || pos < delay - kEpsilon) return;
    if (!started) {
        started = true;
        if (plugin) plugin->Capture(relative);
        Call(onStart, "tween OnStart");
        if (killed) return;
    }
    double t = std::max(0.0, pos - delay);
    int cycle = 0;
    double frac = 1;
    bool finished = false;
    // Without a duration there is nothing to divide by: the tween ends on its first step, even
    // with endless loops.
    if (duration <= 0) {
        cycle = std::max(loops, 1) - 1;
        finished = true;
    } else if (loops >= 0 && t >= duration * loops - kEpsilon) {
        cycle = std::max(loops, 1) - 1;
        finished = true;
    } else {
        // With duration 2, delay 1 and 3 Yoyo loops, position 4.5 gives t 3.5, cycle 1 and frac
        // 0.75; that pass runs backwards, so p is 0.25.
        cycle = static_cast<int>(std::floor(t / duration));
        frac = std::clamp((t - cycle * duration) / duration, 0.0, 1.0);
    }
    bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    double p = backwards ? 1 - frac : frac;
    if (isSequence)
        GotoChildren(p * duration, cycle, backwards);
    else if (plugin)
        plugin->Apply(EaseAt(p));
    if (killed) return;
    Call(onUpdate, "tween OnUpdate");
    if (finished && !completed && !killed) {
        completed = true;
        Call(onComplete, "tween OnComplete");
    }
}

void TweenCore::GotoChildren(double local, int cycle, bool backwards) {
    // A new pass lets the callbacks fire again; they fire on forward passes only.
    if (cycle != lastCycle) {
        lastCycle = cycle;
        for (auto& c : children) c.fired = false;
    }
    // Children are added only before the sequence starts; callbacks cannot change the list.
    for (auto& c : children) {
        if (killed) return;
        if (c.callback) {
            if (!backwards && !c.fired && local >= c.at - kEpsilon) {
                c.fired = true;
                Call(c.callback, "sequence callback");
            }
            continue;
        }
        TweenCore& child = *c.tween;
        if (child.killed || !child.Alive()) continue;
        double cp = local - c.at;
        if (cp < 0) {
            if (!child.started) continue;
            cp = 0;
        }
        cp = std::min(cp, child.Span());
        // A child resting at its end is not written again, so it does not overwrite a later child
        // on the same property.
        if (cp == c.lastPos) continue;
        c.lastPos = cp;
        // Clearing the flag lets a looping sequence reach this child's end, and call its
        // OnComplete, once more.
        if (cp < child.Span() - kEpsilon) child.completed = false;
        child.Goto(cp);
    }
}

void TweenCore::Complete() {
    if (killed || completed) return;
    if (!Alive()) {
        Kill();
        return;
    }
    // Completing before the first step must still capture, since Apply needs the start value.
    if (!started) {
        started = true;
        if (plugin) plugin->Capture(relative);
        Call(onStart, "tween OnStart");
        if (killed) return;
    }
    // A finite Yoyo with an even number of loops ends where it began.
    bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    if (isSequence) {
        if (endsAtStart) {
            Rewind();
        } else {
            for (auto& c : children) {
                if (killed) return;
                if (c.callback) {
                    if (!c.fired) {
                        c.fired = true;
                        Call(c.callback, "sequence callback");
                    }
                } else if (!c.tween->killed && c.tween->Alive()) {
                    c.tween->Complete();
                    c.lastPos = c.tween->Span();
                }
            }
        }
    } else if (plugin) {
        plugin->Apply(EaseAt(endsAtStart ? 0 : 1));
    }
    if (killed) return;
    // Set after the branch above, because Rewind resets both position and completed.
    position = Span();
    completed = true;
    Call(onComplete, "tween OnComplete");
}

void TweenCore::Rewind() {
    if (isSequence) {
        // Last first, so that the earliest child's start value is what stays.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            it->fired = false;
            it->lastPos = -1;
            if (it->tween && it->tween->Alive()) it->tween->Rewind();
        }
    } else if (plugin && started && Alive()) {
        plugin->Apply(EaseAt(0));
    }
    position = 0;
    lastCycle = 0;
    completed = false;
}

// Values stay where they are and no callback runs; children die with their sequence.
void TweenCore::Kill() {
    if (killed) return;
    killed = true;
    for (auto& c : children)
        if (c.tween) c.tween->Kill();
}

} // namespace engine::tween::detail
