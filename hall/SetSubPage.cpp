/*
 * Plays the closing shrink on the page's first child and deactivates the page afterwards, or at
 * once if it has no child.
 */
#include "hall/SetSubPage.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void SetSubPage::Shrink(engine::Component* page, float seconds) {
    engine::Transform* root = page->transform();
    // Held as a Ref, since the page may be gone by the time the callback runs.
    engine::Ref<engine::GameObject> self(page->gameObject());
    auto done = [self] {
        if (engine::GameObject* o = self.get()) o->SetActive(false);
    };
    if (root->childCount() == 0) {
        done();
        return;
    }
    engine::tween::Scale(root->GetChild(0), 0.0f, seconds).SetLink(page).OnComplete(done);
}
