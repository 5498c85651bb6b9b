#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/IAREvent.h"
#include "foundation/PointerHandleEvent.h"
#include "foundation/SetTextStr.h"

// The touch hint of the start page: it swings to and fro, and its first
// touch or drag starts the run, or resumes it after a death.
class tips : public engine::Component, public IAREvent {
public:
    static constexpr float kSwing = 80.0f;
    static constexpr float kSwingTime = 0.5f;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    engine::Ref<PointerHandleEvent> event_handle;
    engine::Ref<SetTextStr> tipText;
    bool isRevive = false; // the next touch resumes after a death
    bool isVideo = false;  // ... after an advert continue
    bool isNewPlyer = false; // the hint serves a resume
    bool isBengin = false;   // the hint has reacted to a touch
    bool isClose = false;

    void Tips(float offsetX);
    void OnOpen();
    void OnClose();
    void OnBenginGame(const engine::ui::PointerEventData& data);
    // Readies the hint for the resume touch after a death.
    void ArmForResume();

private:
    void Resume();
};
