#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

// The two-state look of a toggle: the "Image2" child shows while it is on,
// the "Image" child while it is off, and the "Background" image takes the
// matching sprite.
class ToggleGame : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Awake() override;

    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::GameObject> choose;
    engine::Ref<engine::GameObject> nochoose;
    engine::Ref<engine::ui::Image> back;
    std::shared_ptr<engine::Texture2D> CHO;   // on
    std::shared_ptr<engine::Texture2D> noCHO; // off

    void toggleChange(bool ison);
};
