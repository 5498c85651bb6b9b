#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The older result screen's marker object: published while its scene lives.
class ResultManager : public engine::Component {
public:
    static ResultManager* Instance() { return instance_.get(); }
    bool WantsFrameSteps() const override { return false; }
    void Awake() override { instance_ = engine::Ref<ResultManager>(this); }

private:
    static inline engine::Ref<ResultManager> instance_;
};
