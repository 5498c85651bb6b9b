#include "sdk/NoAdAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

void NoAdAnim::OnEnable() {
    if (!looked_) {
        looked_ = true;
        cGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    }
    engine::ui::CanvasGroup* group = cGroup.get();
    if (!group) return;
    // A panel shown again restarts its fade instead of stacking a second one.
    fade_.Kill();
    group->alpha = 1.0f;
    engine::Ref<engine::GameObject> panel(gameObject());
    fade_ = engine::tween::Fade(group, 0.0f, kFadeSeconds).SetLink(this).OnComplete([panel] {
        if (auto* go = panel.get()) go->SetActive(false);
    });
}
