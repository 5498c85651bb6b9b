/*
 * Writes the application version once at Start, into the given text or its own.
 */
#include "foundation/SetVersionText.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

void SetVersionText::Start() {
    if (!tex) tex = gameObject()->GetComponent<engine::ui::Text>();
    if (auto* t = tex.get()) t->text = engine::Application::version();
}
