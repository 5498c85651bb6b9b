#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The stand-in for a model's animation controller: named float, bool and
// trigger parameters that the game sets and tests read, and named clips that
// are plain timers with a completion callback (a heart's loss animation, a
// warning's skeletal animation). Nothing is drawn or blended.
//
// A clip advances by the frame time times `speed` (game time, or unscaled
// time for a clip added with realTime). A trigger whose name is also a clip's
// name plays that clip and is consumed; any other trigger stays set until it
// is reset.
class Animator : public Component {
public:
    float speed = 1.0f;

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Set and not yet consumed or reset.
    bool GetTrigger(const std::string& name) const;
    // How often the trigger was set since the animator was made.
    int TriggerCount(const std::string& name) const;

    void AddClip(const std::string& name, float seconds, bool realTime = false);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    float ClipLength(const std::string& name) const;
    struct ClipInfo {
        std::string name;
        float seconds = 0;
        bool realTime = false;
    };
    // Every clip, in name order.
    std::vector<ClipInfo> Clips() const;
    // Starts the clip from its beginning; onComplete runs once when it ends
    // (not when another clip replaces it). An unknown clip completes at once.
    void Play(const std::string& name, std::function<void()> onComplete = {});
    void Stop();
    bool IsPlaying(const std::string& name) const { return !playing_.empty() && playing_ == name; }
    const std::string& CurrentClip() const { return playing_; }
    // Seconds into the clip that plays; 0 when none does.
    float PlayTime() const { return playing_.empty() ? 0.0f : clipTime_; }

    // Called when any clip completes, after its own callback (scene wiring
    // such as a heart that hides itself at the end of its loss animation).
    std::function<void(const std::string& clip)> onClipEnd;

    void Update() override;
    bool WantsFrameSteps() const override { return true; }

private:
    struct Clip {
        float seconds = 0;
        bool realTime = false;
    };
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, int> triggerCounts_;
    std::map<std::string, Clip> clips_;
    std::string playing_;
    float clipTime_ = 0;
    std::function<void()> onComplete_;
    void Finish();
};

} // namespace engine
