/*
 * Shows the no-network dialog of the loading scene and, on retry, hands control back to the
 * loading panel. Awake registers the panel by name and ties the button to OnExit; OnEnter grows
 * the dialog and reports the failed load. OnExit shrinks the dialog and then calls
 * LoadHallPanel::OnInit(true). Both directions share dialogTween_, so each kills the running tween
 * before starting its own.
 */
#include "songs/NetErrPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/PanelManager.h"
#include "foundation/VornExtentionMethod.h"
#include "songs/LoadingReport.h"
#include "songs/LoadHallPanel.h"

using Quillet::Extend::VornExtentionMethod;

engine::GameObject* NetErrPanel::Dialog() const {
    engine::Transform* first = transform()->GetChild(0);
    return first ? first->gameObject() : nullptr;
}

void NetErrPanel::Awake() {
    if (auto* panels = Quillet::PanelManager::Instance()) panels->SetPanel("NetErrPanel", this);
    VornExtentionMethod::PanelAppearance(gameObject(), true, false);
    if (auto* dialog = Dialog()) dialog->SetActive(true);
    if (auto* t = VornExtentionMethod::FindChildTransform(transform(), "RetryBtn")) {
        RetryBtn = t->gameObject()->GetComponent<engine::ui::Button>();
        if (auto* button = RetryBtn.get()) {
            // Cleared first so that the button ends up with this one handler.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this] { OnExit(); }, this);
        }
    }
}

void NetErrPanel::OnEnter() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    VornExtentionMethod::PanelAppearance(gameObject(), true, false);
    if (auto* dialog = Dialog()) {
        dialog->SetActive(true);
        dialogTween_.Kill();
        dialogTween_ = engine::tween::Scale(dialog->transform(), 1.0f, 0.2f);
    }
    LoadingReport("startAPP_loading").State("加载错误:无网络", "loading_failed");
}

void NetErrPanel::OnExit() {
    // Stops further presses during the 0.2 s shrink, which would otherwise ask for another
    // restart.
    if (auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>()) group->blocksRaycasts = false;
    engine::Ref<NetErrPanel> self(this);
    auto restart = [self] {
        NetErrPanel* panel = self.get();
        // The panel may be destroyed before the tween completes, hence the Ref and this test.
        if (!panel) return;
        if (auto* dialog = panel->Dialog()) dialog->SetActive(false);
        LoadHallPanel* progress = panel->loadhallpanel.get();
        // A panel assigned to loadhallpanel wins; the registry is only the fallback.
        if (!progress)
            if (auto* panels = Quillet::PanelManager::Instance()) progress = panels->Panel<LoadHallPanel>("LoadHallPanel");
        if (progress) progress->OnInit(true);
    };
    engine::GameObject* dialog = Dialog();
    dialogTween_.Kill();
    // With no dialog there is no tween to complete, so the restart runs at once.
    if (!dialog) {
        restart();
        return;
    }
    dialogTween_ = engine::tween::Scale(dialog->transform(), 0.0f, 0.2f);
    dialogTween_.OnComplete(restart);
}
