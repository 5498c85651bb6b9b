#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A counter text that shows the wallet's coins.
class SetCoinNum : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    engine::Ref<engine::ui::Text> m_Content;
    engine::Ref<engine::ui::TextMesh> m_Content_3D;
    void Awake() override;
    void Refresh();
};

// A counter text that shows the wallet's stars.
class SetStarNum : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    engine::Ref<engine::ui::Text> m_Content;
    engine::Ref<engine::ui::TextMesh> m_Content_3D;
    void Awake() override;
    void Refresh();
};
