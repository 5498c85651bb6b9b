/*
 * Looks up the toggle, its two state children and the background image once at Awake, then lets
 * the toggle's change event drive the look. Each part that was not found is skipped, so the others
 * still switch.
 */
#include "foundation/ToggleGame.h"

#include "engine/core/Transform.h"

void ToggleGame::Awake() {
    toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    if (engine::Transform* t = transform()->Find("Image2")) choose = t->gameObject();
    if (engine::Transform* t = transform()->Find("Image")) nochoose = t->gameObject();
    if (engine::Transform* t = transform()->Find("Background"))
        back = t->gameObject()->GetComponent<engine::ui::Image>();
    if (auto* tg = toggle.get()) tg->onValueChanged.AddListener([this](bool on) { toggleChange(on); }, this);
}

void ToggleGame::toggleChange(bool ison) {
    if (auto* go = choose.get()) go->SetActive(ison);
    if (auto* go = nochoose.get()) go->SetActive(!ison);
    if (auto* image = back.get()) image->sprite = ison ? CHO : noCHO;
}
