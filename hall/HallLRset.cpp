/*
 * Keeps one steering offset in step with a slider, a label and three preset markers. Each opening
 * reads the offset from the config, when there is one, so a change that was not confirmed is
 * dropped. A preset pushes its offset to the slider, and a drag works the other way. Confirming
 * stores the value and shrinks the page.
 */
#include "hall/HallLRset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "hall/SetSubPage.h"
#include "run/LRoffset.h"
#include "sdk/VeskAdsManager.h"

namespace {
constexpr const char* kMarkers[3] = {"Bg/Btn/low/Cs", "Bg/Btn/middle/Cs1", "Bg/Btn/high/Cs2"};
constexpr const char* kPresets[3] = {"Bg/Btn/low", "Bg/Btn/middle", "Bg/Btn/high"};

template <typename T>
engine::Ref<T> FindOn(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}
} // namespace

void HallLRset::Start() {
    if (auto* b = comfirm.get()) b->onClick.AddListener([this] { OnComfirm(); }, this);
    if (auto* s = valueC.get()) s->onValueChanged.AddListener([this](float v) { OnChangeValue(v); }, this);
}

void HallLRset::OnEnable() {
    // Without this reset, a page reopened after confirming would ignore the button.
    closing_ = false;
    // Has to come first: it finds the widgets and loads the offset that the next two calls show.
    InitSlider();
    ChangeUI();
    CssIsChange();
}

void HallLRset::InitSlider() {
    engine::Transform* root = transform();
    for (int i = 0; i < 3; ++i) {
        if (engine::Transform* marker = root->Find(kMarkers[i])) css[i] = engine::Ref<engine::GameObject>(marker->gameObject());
        btn[i] = FindOn<engine::ui::Button>(root, kPresets[i]);
    }
    text = FindOn<engine::ui::Text>(root, "Bg/valueText");
    slider = FindOn<engine::ui::Slider>(root, "Bg/value");
    // Wired once: the page is enabled at every opening.
    if (!presetsWired_) {
        presetsWired_ = true;
        void (HallLRset::*presets[3])() = {&HallLRset::OnLow, &HallLRset::OnMiddle, &HallLRset::OnHigh};
        for (int i = 0; i < 3; ++i)
            if (auto* b = btn[i].get()) b->onClick.AddListener([this, action = presets[i]] { (this->*action)(); }, this);
    }
    if (ConfigCenter* config = ConfigCenter::Instance()) offset = config->Rl_speed_offset();
}

void HallLRset::ChangeUI() {
    // Showing the value must not report it as a change.
    if (auto* s = slider.get()) s->SetValueWithoutNotify(offset / LRoffset::kRange + 0.5f);
    if (auto* t = text.get()) t->text = LRoffset::ValueText(offset);
}

void HallLRset::CssIsChange() {
    // The match is on the printed text, not on the float: a marker lights when the offset prints
    // as exactly -10, 0 or 10, and any other text clears all three.
    const std::string shown = LRoffset::OffsetText(offset);
    Changecs(shown == "-10", shown == "0", shown == "10");
}

void HallLRset::Changecs(bool low, bool middle, bool high) {
    const bool on[3] = {low, middle, high};
    for (int i = 0; i < 3; ++i)
        if (auto* marker = css[i].get()) marker->SetActive(on[i]);
}

void HallLRset::OnLow() {
    // Lit directly, because ChangeUI moves the slider silently and so never leads to CssIsChange.
    Changecs(true, false, false);
    offset = LRoffset::kPresetLow;
    ChangeUI();
}

void HallLRset::OnMiddle() {
    Changecs(false, true, false);
    offset = LRoffset::kPresetMiddle;
    ChangeUI();
}

void HallLRset::OnHigh() {
    Changecs(false, false, true);
    offset = LRoffset::kPresetHigh;
    ChangeUI();
}

void HallLRset::OnChangeValue(float value) {
    // The inverse of ChangeUI's mapping: the slider's 0.5 is offset 0.
    offset = (value - 0.5f) * LRoffset::kRange;
    if (auto* t = text.get()) t->text = LRoffset::ValueText(offset);
    CssIsChange();
}

void HallLRset::OnComfirm() {
    if (closing_) return; // pressed again while the page shrinks
    closing_ = true;
    // The event carries the offset shifted by 15, so -15 to 15 is reported as 0 to 30 and the
    // value -10 goes out as 5.
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::install_v2, EnumDotItem::sensitivity_switch, offset + 15.0f);
    if (ConfigCenter* config = ConfigCenter::Instance()) config->SetRl_speed_offset(offset);
    SetSubPage::Shrink(this, kShrinkSeconds);
}
