#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MobilePostProcessing.h"

// The switch of the camera's post effect between its light and its normal
// settings, for the diagnostics panel.
class PostDataSet : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    static PostDataSet* Instance();

    // The effect on this object unless the scene gave another.
    engine::Ref<engine::MobilePostProcessing> mobilePost;
    float bloomdi = 0; // the bloom spread the effect had at creation

    // low: no bloom spread and no image filtering; otherwise the spread of
    // creation and image filtering on.
    void SetData(bool low);
};
