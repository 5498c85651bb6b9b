#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Text;
} // namespace ui
} // namespace engine

namespace Pelmo {

// A short message that fades in, stays for its duration and fades out. One
// object shows one toast at a time; a new toast restarts the animation.
// Toasts run on real time, so one shown while the game is paused still leaves.
class PelmoSdkToast : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.15f;
    static constexpr float FADE_HIDE_TIME = 0.5f;

    // A toast object from a template, kept across scene loads and hidden;
    // null when there is no such template.
    static PelmoSdkToast* CreateFromTemplate(const std::string& path);
    // The toast kept for one caller kind ("sdk", "custom"), forgotten at
    // engine shutdown.
    static engine::Ref<PelmoSdkToast>& Shared(const std::string& kind);

    void Awake() override;
    void Update() override;

    // Finds its canvas group, "Toast" and "Toast/Img/TxtContent".
    void Initialize();
    // Returns the toast's number, one higher than the previous toast's.
    int ShowToast(const std::string& content, bool blocksRaycasts, float duration);
    void Hide();

    engine::Ref<engine::ui::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Transform> RectToast;
    engine::Ref<engine::ui::Text> TxtContent;
    bool IsShow = false;
    float PlayingTime = 0.0f;
    float Duration = 0.0f;
    int ToastInstanceID = 0;

private:
    void Animate(float t);
};

} // namespace Pelmo
