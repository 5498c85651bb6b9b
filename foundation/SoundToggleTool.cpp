/*
 * Hooks the toggle on its own object at Awake and plays the chosen effect as an interface sound
 * when it switches on; switching off is silent.
 */
#include "foundation/SoundToggleTool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "foundation/SoundManager.h"

void SoundToggleTool::Awake() {
    auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) { ClickSound(on); }, this);
}

void SoundToggleTool::ClickSound(bool on) {
    if (!on) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(clickSound, SoundValue, false, 0.0f);
}
