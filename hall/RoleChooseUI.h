#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The three-tab strip of the song page's skin pickers: face, cloth and
// weapon sub-pages, one shown at a time.
class RoleChooseUI : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Button> roleBtn, clothBtn, weaponBtn;
    std::vector<engine::Ref<engine::GameObject>> pages; // face, cloth, weapon

    void Start() override;
    void OnBtn(int num);
};
