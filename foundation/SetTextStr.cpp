/*
 * Shows the language manager's text for Key, refreshed on Awake, on a key change and by the
 * callback registered with the manager.
 */
#include "foundation/SetTextStr.h"

#include "engine/core/GameObject.h"
#include "foundation/LanguageManager.h"

void SetTextStr::Awake() {
    if (auto* language = LanguageManager::Instance()) language->Add(this, [this] { Refresh(); });
    // The rich-text look of the same object, and the plain text unless one was given.
    for (auto* t : gameObject()->GetComponents<engine::ui::Text>())
        if (t->richText) m_Content_3D = t;
    if (!m_Content) m_Content = gameObject()->GetComponent<engine::ui::Text>();
    // Both lookups can find the same component; it is then kept as the plain text only.
    if (m_Content.get() == m_Content_3D.get()) m_Content_3D.Reset();
    Refresh();
}

void SetTextStr::SettingKey(const std::string& key) {
    Key = key;
    Refresh();
}

void SetTextStr::Refresh() {
    LanguageManager* language = LanguageManager::Instance();
    if (!language) return;
    std::string text = language->GetValueToKey(Key);
    // The rich text is written only when there is no plain one.
    if (auto* t = m_Content.get()) t->text = text;
    else if (auto* t3 = m_Content_3D.get()) t3->text = text;
}
