#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

// A decoration: spins the parent of `one` while isGame is set, and on Anim
// gives its images random turns and fill amounts, at most once per 5 s.
class DalmAnim : public engine::Component {
public:
    // The last one created, null once it is gone.
    static DalmAnim* Instance();

    engine::Ref<engine::Transform> one;
    std::vector<engine::Ref<engine::ui::Image>> imgs;
    float time = 0.1f; // a pass animates over time x 10 seconds
    bool isGame = false;
    bool isAnim = false; // a pass is running

    void Awake() override;
    void Update() override;
    void Anim();
    void OpenAnim();
};
