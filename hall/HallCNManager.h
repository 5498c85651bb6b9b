#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LoadingAD;

// The hall scene's controller. Only the hall has one: Instance reads none
// outside the hall (the result screens show song rows too), so every caller
// checks it. The hall's rewarded-advert overlay hangs off it.
class HallCNManager : public engine::Component {
public:
    static HallCNManager* Instance() { return instance_.get(); }
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<LoadingAD> loadAD;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<HallCNManager> instance_;
};
