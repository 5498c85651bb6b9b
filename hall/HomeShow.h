#pragma once
#include <any>

#include "engine/core/Component.h"
#include "foundation/IAREvent.h"

// Reports the song page's view: on OpenMusic and when enabled it sends
// home_v2 / action / view_show straight to the SDK, whatever the schema.
class HomeShow : public engine::Component, public IAREvent {
public:
    bool WantsFrameSteps() const override { return false; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    void OnOpen(const std::any&);
};
