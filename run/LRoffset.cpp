/*
 * Edits one steering offset through presets and a slider, and shows it as a slider position, a
 * number and a lit marker. The handlers change only the offset in memory; Store, called on
 * confirm, close and the switch to the other tab, writes it to the config and has the character
 * update its speed. The OpenLR event starts the entry animation and refreshes the display from the
 * offset, and CloseLR starts the exit.
 */
#include "run/LRoffset.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "run/DialogPanel.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/Role.h"
#include "run/RunPages.h"
#include "sdk/VeskAdsManager.h"

using RunPages::Pages;

namespace {
// These three arrays share one order, low, middle, high, with css, btn and the index that
// ShowMarker takes; a change of order must be made in all of them.
constexpr const char* kMarkers[3] = {"Bg/Btn/low/Cs", "Bg/Btn/middle/Cs1", "Bg/Btn/high/Cs2"};
constexpr const char* kPresets[3] = {"Bg/Btn/low", "Bg/Btn/middle", "Bg/Btn/high"};
constexpr float kPresetOffsets[3] = {LRoffset::kPresetLow, LRoffset::kPresetMiddle, LRoffset::kPresetHigh};
constexpr float kConfirmHomeX = 41.0f;
constexpr float kConfirmAwayX = -31.0f;

template <typename T>
engine::Ref<T> FindOn(engine::Transform* root, const char* path) {
    // A path that is not found gives an empty Ref, so a page lacking that piece still works as
    // long as users of the Ref test it first.
    engine::Transform* t = root->Find(path);
    return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

} // namespace

std::string LRoffset::ValueText(float offset) {
    char buf[32];
    // The shift by 15 makes the shown scale run from 0 to 30: an offset of -10 reads 5.00 and an
    // offset of 0 reads 15.00.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(offset + 15.0f));
    return buf;
}

std::string LRoffset::OffsetText(float offset) {
    // Negative zero reads as the middle preset, as the number it is.
    if (offset == 0.0f) return "0";
    char buf[32];
    // This format drops trailing zeros, so 10.0f gives "10", the form CssIsChange looks for.
    // Negative zero would give "-0" and match no preset, hence the early return.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(offset));
    return buf;
}

void LRoffset::Awake() {
    // Without a config the offset keeps its initial 0, the middle preset.
    if (ConfigCenter* config = ConfigCenter::Instance()) offset = config->Rl_speed_offset();
    for (int i = 0; i < 3; ++i) {
        if (engine::Transform* marker = transform()->Find(kMarkers[i])) css[i] = marker->gameObject();
        btn[i] = FindOn<engine::ui::Button>(transform(), kPresets[i]);
    }
    text = FindOn<engine::ui::Text>(transform(), "Bg/valueText");
    slider = FindOn<engine::ui::Slider>(transform(), "Bg/value");

    engine::Ref<LRoffset> self(this);
    auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (LRoffset::*handler)()) {
        RunPages::OnClick(button, this, handler);
    };
    bind(btn[0], &LRoffset::OnLow);
    bind(btn[1], &LRoffset::OnMiddle);
    bind(btn[2], &LRoffset::OnHigh);
    bind(comfirm, &LRoffset::OnComfirm);
    // Close shares the confirm handler, so closing stores the value as well; the page has no way
    // to discard an edit.
    bind(close, &LRoffset::OnComfirm);
    bind(openViCloseLr, &LRoffset::OnOpenVib);
    if (auto* s = valueC.get())
        s->onValueChanged.AddListener([self](float v) { if (auto* me = self.get()) me->OnChangeValue(v); }, this);
    AddEvent();
}

void LRoffset::OnDestroy() { RemoveEvent(); }

void LRoffset::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenLR, this, &LRoffset::OnOpen);
    EventCenter::AddListener(EventEnum::OpenLR, this, &LRoffset::Anim);
    EventCenter::AddListener(EventEnum::OpenLR, this, &LRoffset::ChangeUI);
    EventCenter::AddListener(EventEnum::OpenLR, this, &LRoffset::CssIsChange);
    EventCenter::AddListener(EventEnum::CloseLR, this, &LRoffset::OnClose);
}

// Must mirror AddEvent pair by pair, so that no listener is left pointing at a destroyed page.
void LRoffset::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenLR, this, &LRoffset::OnOpen);
    EventCenter::RemoveListener(EventEnum::OpenLR, this, &LRoffset::Anim);
    EventCenter::RemoveListener(EventEnum::OpenLR, this, &LRoffset::ChangeUI);
    EventCenter::RemoveListener(EventEnum::OpenLR, this, &LRoffset::CssIsChange);
    EventCenter::RemoveListener(EventEnum::CloseLR, this, &LRoffset::OnClose);
}

void LRoffset::OnEnable() {
    // Child 1 is the holder of the confirm button that Anim scales; its place among the children
    // matters here and in Anim.
    if (transform()->childCount() > 1)
        engine::tween::AnchorPosX(dynamic_cast<engine::ui::RectTransform*>(transform()->GetChild(1)), kConfirmHomeX,
                                  DialogPanel::kSlide);
}

void LRoffset::OnOpen() { DialogPanel::Open(transform()); }

void LRoffset::Anim() {
    if (transform()->childCount() < 2) return;
    auto* panel = dynamic_cast<engine::ui::RectTransform*>(transform()->GetChild(0));
    if (panel) {
        // The panel starts 160 below its place and slides up to 0.
        panel->anchoredPosition.y -= 160.0f;
        engine::tween::AnchorPosY(panel, 0.0f, DialogPanel::kSlide);
    }
    // isVi works once: it skips the button's pop-in for this opening and is cleared, so the next
    // opening plays it unless it is set again.
    if (isVi) {
        isVi = false;
        return;
    }
    engine::Transform* holder = transform()->GetChild(1);
    if (holder->childCount() == 0) return;
    engine::Transform* button = holder->GetChild(0);
    // Hidden at once, the button waits 0.15 s and then grows to full size in another 0.15 s.
    button->SetLocalScale(glm::vec3(0.0f));
    engine::tween::Scale(button, 1.0f, 0.15f).SetDelay(0.15f);
}

// Maps the offset onto a slider that runs from 0 to 1: -15 gives 0, 0 gives 0.5 and 10 gives about
// 0.83. OnChangeValue holds the inverse, so the two must change together.
void LRoffset::ChangeUI() {
    // Set without a change callback: showing the value must not edit it.
    if (auto* s = slider.get()) s->SetValueWithoutNotify(offset / kRange + 0.5f);
    if (auto* t = text.get()) t->text = ValueText(offset);
}

void LRoffset::CssIsChange() {
    const std::string shown = OffsetText(offset);
    // An offset between presets, such as 7.5, leaves lit at -1, and ShowMarker then turns all
    // three markers off.
    int lit = -1;
    if (shown == "-10") lit = 0;
    else if (shown == "0") lit = 1;
    else if (shown == "10") lit = 2;
    ShowMarker(lit);
}

void LRoffset::ShowMarker(int index) {
    for (int i = 0; i < 3; ++i)
        if (auto* marker = css[i].get()) marker->SetActive(i == index);
}

void LRoffset::OnLow() {
    // The marker is set directly because ChangeUI moves the slider without a callback, so
    // OnChangeValue does not run to do it. The other two presets work the same way.
    ShowMarker(0);
    offset = kPresetOffsets[0];
    ChangeUI();
}

void LRoffset::OnMiddle() {
    ShowMarker(1);
    offset = kPresetOffsets[1];
    ChangeUI();
}

void LRoffset::OnHigh() {
    ShowMarker(2);
    offset = kPresetOffsets[2];
    ChangeUI();
}

void LRoffset::OnChangeValue(float value) {
    // A slider value of 0.75 gives (0.75 - 0.5) * 30 = 7.5, shown as 22.50.
    offset = (value - 0.5f) * kRange;
    if (auto* t = text.get()) t->text = ValueText(offset);
    CssIsChange();
}

void LRoffset::Store() {
    // The config is written first, so it already holds the new offset when the character is told.
    // With no character registered, the value is still stored.
    if (ConfigCenter* config = ConfigCenter::Instance()) config->SetRl_speed_offset(offset);
    if (GameScriptNodeManager* registry = GameScriptNodeManager::Instance())
        if (Role* role = registry->role.get()) role->ChangeRLspeed();
}

void LRoffset::OnComfirm() {
    // The event carries the value on the shown scale of 0 to 30, so the high preset reports 25.
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::install_v2, EnumDotItem::sensitivity_switch, offset + 15.0f);
    Store();
    DialogPanel::Nudge(transform(), kConfirmAwayX, kConfirmHomeX);
    if (GameUIManagerBase* pages = Pages()) {
        pages->CloseLR();
        pages->OpenStartInit();
    }
}

void LRoffset::OnOpenVib() {
    // The value edited so far is kept when the player switches tabs, as it
    // is by confirm and close: no way off the page loses it.
    Store();
    if (GameUIManagerBase* pages = Pages()) {
        pages->CloseLR();
        pages->OpenVib();
    }
}

void LRoffset::OnClose() { DialogPanel::Close(transform()); }
