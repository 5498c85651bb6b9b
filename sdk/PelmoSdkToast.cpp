/*
 * Runs one toast from template to fade-out. CreateFromTemplate makes the object, ShowToast stores
 * the text and resets the clock, and Update then moves the animation on each frame until it calls
 * Hide. The object is hidden through its canvas group and IsShow, not destroyed, so it can be
 * shown again.
 */
#include "sdk/PelmoSdkToast.h"

#include <algorithm>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Pelmo {

PelmoSdkToast* PelmoSdkToast::CreateFromTemplate(const std::string& path) {
    const engine::Prefab* prefab = engine::Resources::LoadTemplate(path);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(*prefab);
    engine::GameObject::DontDestroyOnLoad(go);
    PelmoSdkToast* toast = go->GetOrAddComponent<PelmoSdkToast>();
    toast->Hide();
    return toast;
}

void PelmoSdkToast::Awake() { Initialize(); }

void PelmoSdkToast::Initialize() {
    CanvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    RectToast = transform()->Find("Toast");
    if (engine::Transform* t = transform()->Find("Toast/Img/TxtContent"))
        TxtContent = t->gameObject()->GetComponent<engine::ui::Text>();
}

// Numbers count per object, so two toast objects can return the same one. Restarting PlayingTime
// at zero makes a toast shown over a visible one fade in again.
int PelmoSdkToast::ShowToast(const std::string& content, bool blocksRaycasts, float duration) {
    ++ToastInstanceID;
    if (auto* text = TxtContent.get()) text->text = content;
    IsShow = true;
    Duration = duration;
    PlayingTime = 0.0f;
    if (auto* group = CanvasGroup.get()) group->blocksRaycasts = blocksRaycasts;
    return ToastInstanceID;
}

void PelmoSdkToast::Hide() {
    if (auto* group = CanvasGroup.get()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
    }
    IsShow = false;
}

void PelmoSdkToast::Update() {
    if (!IsShow) return;
    PlayingTime += engine::Time::unscaledDeltaTime();
    Animate(PlayingTime);
    // With Duration 2 the toast hides once 2.65 s have passed: 0.15 in, 2 full, 0.5 out.
    if (PlayingTime > Duration + FADE_TIME + FADE_HIDE_TIME) Hide();
}

// With Duration 2, t = 0.075 gives alpha and scale 0.5, and t = 2.4 gives alpha 0.5 at full scale.
void PelmoSdkToast::Animate(float t) {
    float alpha;
    float scale = 1.0f;
    if (t >= 0.0f && t < FADE_TIME) {
        alpha = scale = t / FADE_TIME;
    } else if (t < Duration + FADE_TIME) {
        alpha = 1.0f;
    } else {
        // The fade-out keeps the full size; the fade-in always ends on it,
        // also when a frame lands exactly on FADE_TIME.
        alpha = std::clamp(1.0f - (t - (Duration + FADE_TIME)) / FADE_HIDE_TIME, 0.0f, 1.0f);
    }
    if (auto* group = CanvasGroup.get()) group->alpha = alpha;
    if (auto* rect = RectToast.get()) rect->SetLocalScale(glm::vec3(scale));
}

engine::Ref<PelmoSdkToast>& PelmoSdkToast::Shared(const std::string& kind) {
    static std::map<std::string, engine::Ref<PelmoSdkToast>> shared;
    // The static initialiser registers the clearing once, on the first call, however many kinds
    // are asked for.
    static const bool registered = (engine::Engine::OnShutdown([] { shared.clear(); }), true);
    (void)registered;
    return shared[kind];
}

} // namespace Pelmo
