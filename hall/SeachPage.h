#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

// The search page: while it is open the song page is inactive and every row
// lives under seachContent, one moved in per frame; typed text keeps the
// rows whose song or singer name holds it (ASCII letters in either case).
class SeachPage : public engine::Component {
public:
    static constexpr float kRowStep = 73, kTopGap = 40;

    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::Button> clear;
    engine::Ref<engine::ui::InputField> field;
    engine::Ref<engine::ui::RectTransform> seachContent;
    engine::Ref<engine::ui::Button> btnClose;
    engine::RoutineHandle openPage;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void OnStrChange(const std::string& text);
    void OnClear();
    void OnShowHot();
    void OnCloseThePage();
    engine::Routine OnOpenPage();

    // Ordinal, ignoring the case of ASCII letters; an empty name holds only
    // the empty text.
    static bool Holds(const std::string& name, const std::string& text);

private:
    // Stacks the shown rows under seachContent top down (the page's layout).
    void Layout();
};
