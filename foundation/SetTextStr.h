#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Binds one interface text to a text key and rewrites it when the language changes.
class SetTextStr : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    std::string Key;
    engine::Ref<engine::ui::Text> m_Content;
    engine::Ref<engine::ui::Text> m_Content_3D;

    void Awake() override;
    void SettingKey(const std::string& key);
    const std::string& GetKey() const { return Key; }
    void Refresh();
};
