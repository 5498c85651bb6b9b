/*
 * Adds a click listener to the object's button on Awake; a click plays clickSound through
 * SoundManager at SoundValue. Calling OnAddSound again without removing the earlier listener adds
 * another.
 */
#include "foundation/SoundButtonTool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/SoundManager.h"

void SoundButtonTool::Awake() { OnAddSound(); }

void SoundButtonTool::OnAddSound() {
    auto* button = gameObject()->GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.AddListener([this] { ClickSound(); }, this);
}

void SoundButtonTool::ClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(clickSound, SoundValue, false, 0.0f);
}
