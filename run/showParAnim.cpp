/*
 * Fetches the Image of each arrow once at start; an unset arrow is skipped.
 */
#include "run/showParAnim.h"

#include "engine/core/GameObject.h"

void showParAnim::Start() {
    if (auto* left = jtl.get()) L = left->gameObject()->GetComponent<engine::ui::Image>();
    if (auto* right = jtr.get()) R = right->gameObject()->GetComponent<engine::ui::Image>();
}
