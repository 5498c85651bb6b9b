/*
 * Runs the settings page: it slides the rows in and out, flips the switches, changes the language
 * and opens the sub-pages. Awake subscribes to the open and close events and sets the knobs from
 * ConfigCenter; Start binds the controls to their handlers. OnEnable and the OpenSet event both
 * lead to OnBtnClick, and CloseSet leads to OnClose, with tweenList shared by the two slides. Rows
 * are found by their position in objs and their controls by child name, so both must agree with
 * what SetPageBuilder creates.
 */
#include "hall/SetBtnManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/LanguageManager.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {

// Pointers to ConfigCenter members, so that Init and Flip can treat the four switches alike; get
// and set must belong to the same setting.
struct Switch {
    bool (ConfigCenter::*get)();
    void (ConfigCenter::*set)(bool);
    const char* field;
};

// The four switches by row: the setting and the analytics field it reports.
Switch SwitchOf(int row) {
    switch (row) {
    case SetBtnManager::kVibration: return {&ConfigCenter::IsVibration, &ConfigCenter::SetIsVibration, "vibrate_switch"};
    case SetBtnManager::kEffect: return {&ConfigCenter::IsEffict, &ConfigCenter::SetIsEffict, "sound_switch"};
    case SetBtnManager::kHitEffect: return {&ConfigCenter::IsHitEffict, &ConfigCenter::SetIsHitEffict, "hitting_switch"};
    // Any row other than the three above ends up here, so callers must pass switch rows only.
    default:
        return {&ConfigCenter::IsScreenVibration, &ConfigCenter::SetIsScreenVibration, "scene_shaking_switch"};
    }
}

// Both slides subtract this from twice the row width, so a row leaves to the same x it enters
// from. With the fallback of 159, a row 300 wide would start at 2 * 300 - 159 = 441.
float LittleX() {
    const MusicCenter* mc = MusicCenter::Instance();
    return mc ? mc->littlex : 159.0f;
}

} // namespace

void SetBtnManager::Awake() {
    AddEvent();
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::install_v2, EnumDotItem::view_state, EnumDotData::view_show);
    Init();
}

void SetBtnManager::OnEnable() { OnBtnClick(); }

// The listeners are held from Awake to OnDestroy, not from enable to disable; each AddListener in
// AddEvent needs its match in RemoveEvent.
void SetBtnManager::OnDestroy() { RemoveEvent(); }

void SetBtnManager::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenSet, this, &SetBtnManager::OnBtnClick);
    EventCenter::AddListener(EventEnum::CloseSet, this, &SetBtnManager::OnClose);
}

void SetBtnManager::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenSet, this, &SetBtnManager::OnBtnClick);
    EventCenter::RemoveListener(EventEnum::CloseSet, this, &SetBtnManager::OnClose);
}

// Returns null for a row past the end of objs, an empty reference or a missing child, and the
// callers test for it. The row itself must not be negative.
engine::ui::Button* SetBtnManager::SwitchButton(int row) const {
    if (row >= static_cast<int>(objs.size()) || !objs[row]) return nullptr;
    engine::Transform* t = objs[row]->Find("Btn");
    return t ? t->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
}

engine::ui::Slider* SetBtnManager::Knob(int row) const {
    if (row >= static_cast<int>(objs.size()) || !objs[row]) return nullptr;
    engine::Transform* t = objs[row]->Find("Btn/Slider");
    return t ? t->gameObject()->GetComponent<engine::ui::Slider>() : nullptr;
}

void SetBtnManager::Init() {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return;
    // Set without notifying, since this only shows the stored state and is not a change made by
    // the player.
    for (int row : {kVibration, kEffect, kHitEffect, kScreenVibration})
        if (engine::ui::Slider* knob = Knob(row)) knob->SetValueWithoutNotify((config->*SwitchOf(row).get)() ? 1.0f : 0.0f);
}

void SetBtnManager::Start() {
    auto object = [this](int row) { return row < static_cast<int>(objs.size()) && objs[row] ? objs[row]->gameObject() : nullptr; };
    // Alignment, steering and rating take a press anywhere on the row, so addL puts a Button on
    // the row object itself; the switch rows already have one in their "Btn" child.
    addL(object(kAlignment), &SetBtnManager::OnMusicAlignment);
    addL(object(kLRSpeed), &SetBtnManager::OnLR_Speed);
    addL_3(SwitchButton(kVibration), &SetBtnManager::OnVibration);
    addL_3(SwitchButton(kEffect), &SetBtnManager::OnEffect);
    addL_3(SwitchButton(kHitEffect), &SetBtnManager::OnHitEffect);
    addL_3(SwitchButton(kScreenVibration), &SetBtnManager::OnScreenVibration);
    if (engine::GameObject* language = object(kLanguage))
        if (engine::Transform* dp = language->transform()->Find("DP"))
            addL_2(dp->gameObject()->GetComponent<engine::ui::Dropdown>(), &SetBtnManager::OnLanguage);
    addL(object(kPingfen), &SetBtnManager::OnPingfen);
}

void SetBtnManager::addL(engine::GameObject* object, void (SetBtnManager::*action)()) {
    if (!object) return;
    addL_3(object->GetOrAddComponent<engine::ui::Button>(), action);
}

void SetBtnManager::addL_2(engine::ui::Dropdown* dropdown, void (SetBtnManager::*action)(int)) {
    if (!dropdown) return;
    dropdown->onValueChanged.AddListener([this, action](int index) { (this->*action)(index); }, this);
}

void SetBtnManager::addL_3(engine::ui::Button* button, void (SetBtnManager::*action)()) {
    if (!button) return;
    button->onClick.AddListener([this, action] { (this->*action)(); }, this);
}

// Clears out the previous slide before a new one starts, so an opening and a closing tween never
// pull at the same row together.
void SetBtnManager::KillSlides() {
    for (auto& tween : tweenList) tween.Kill(true);
    tweenList.clear();
}

// Puts each active row at its start x and lets it slide to kRowX. n counts active rows only, so an
// inactive one leaves neither a gap nor a pause: the first three land at y -17.5, -60.5 and
// -103.5, with delays of 0, 0.02 and 0.04 s by default.
void SetBtnManager::OnBtnClick() {
    KillSlides();
    int n = 0;
    for (const auto& ref : objs) {
        engine::ui::RectTransform* row = ref.get();
        if (!row || !row->gameObject()->activeSelf()) continue;
        row->anchoredPosition = glm::vec2(2 * row->rect().width - LittleX(), kFirstRowY - kRowPitch * n);
        row->SetLocalScale(glm::vec3(1.0f));
        tweenList.push_back(engine::tween::AnchorPosX(row, kRowX, animTime).SetDelay(delayTime * n));
        ++n;
    }
    // Falls back to the component's own transform when the reference was not set beforehand.
    if (!contentRectTransform)
        contentRectTransform = engine::Ref<engine::ui::RectTransform>(dynamic_cast<engine::ui::RectTransform*>(transform()));
    if (auto* scroll = ScrollRect.get()) scroll->SetNormalizedPosition({1, 1});
}

void SetBtnManager::OnClose() {
    // The tab bar stays within reach over a sub-page: leaving the page
    // closes it, so no test clip plays on under a hidden page.
    if (engine::Transform* holder = pages.get())
        for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject()->SetActive(false);
    if (auto* bg = SetBg.get()) engine::tween::Fade(bg, 0.0f, 0.2f);
    // The rows leave in the same staggered order as they came in; their y stays unchanged, and
    // OnBtnClick sets it afresh at the next opening.
    KillSlides();
    int n = 0;
    for (const auto& ref : objs) {
        engine::ui::RectTransform* row = ref.get();
        if (!row || !row->gameObject()->activeSelf()) continue;
        tweenList.push_back(
            engine::tween::AnchorPosX(row, 2 * row->rect().width - LittleX(), animTime).SetDelay(delayTime * n));
        ++n;
    }
}

// The name must be that of a child of pages; an unknown one does nothing. The page's first child
// is scaled to zero before the page is activated, so the panel is not seen at full size before it
// grows.
void SetBtnManager::OpenPage(const std::string& name) {
    engine::Transform* holder = pages.get();
    engine::Transform* page = holder ? holder->Find(name) : nullptr;
    if (!page) return;
    engine::Transform* first = page->childCount() > 0 ? page->GetChild(0) : nullptr;
    if (first) first->SetLocalScale(glm::vec3(0.0f));
    page->gameObject()->SetActive(true);
    if (first) engine::tween::Scale(first, 1.0f, kSubPageGrow);
}

void SetBtnManager::OnMusicAlignment() { OpenPage("MusicAlignment"); }
void SetBtnManager::OnLR_Speed() { OpenPage("LR_Speed"); }
void SetBtnManager::OnPingfen() { OpenPage("Pingfen"); }

void SetBtnManager::OnVibration() { Flip(kVibration); }
void SetBtnManager::OnEffect() { Flip(kEffect); }
void SetBtnManager::OnHitEffect() { Flip(kHitEffect); }
void SetBtnManager::OnScreenVibration() { Flip(kScreenVibration); }

// The new value is stored before the knob moves, so the setting does not depend on the animation
// finishing or on the row having a knob at all.
void SetBtnManager::Flip(int row) {
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config) return;
    const Switch s = SwitchOf(row);
    const bool on = !(config->*s.get)();
    (config->*s.set)(on);
    // The value names the state the switch leaves, as the reports always have.
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::install_v2, s.field, on ? EnumDotData::off : EnumDotData::on);
    StartRoutine(SliderValueChange(engine::Ref<engine::ui::Slider>(Knob(row)),
                                   engine::Ref<engine::ui::Button>(SwitchButton(row)), on));
}

// Walks the knob to its end while the button is off, so a second press cannot start an opposing
// walk. A full move from 0 to 1 takes twenty steps with 19 waits between them, at least 0.19 s.
engine::Routine SetBtnManager::SliderValueChange(engine::Ref<engine::ui::Slider> slider,
                                                 engine::Ref<engine::ui::Button> button, bool up) {
    if (auto* b = button.get()) b->interactable = false;
    const float end = up ? 1.0f : 0.0f;
    for (;;) {
        // Fetched again on each pass because the slider may be gone after a wait; the loop then
        // ends and the button, if it still exists, is enabled again.
        engine::ui::Slider* knob = slider.get();
        if (!knob) break;
        if (knob->value() == end) break;
        // Float steps of 0.05 miss the end by a hair; the knob stops on it.
        knob->SetValueWithoutNotify(std::clamp(knob->value() + (up ? kKnobStep : -kKnobStep), 0.0f, 1.0f));
        if (std::abs(knob->value() - end) < 1e-4f) knob->SetValueWithoutNotify(end);
        if (knob->value() == end) break;
        co_await engine::Wait::Seconds(kKnobWait);
    }
    if (auto* b = button.get()) b->interactable = true;
}

// The index follows the order of the drop-down's options: 0 is Chinese, 1 is English. Any other
// index returns before anything is stored or reported.
void SetBtnManager::OnLanguage(int index) {
    LanguageManager* language = LanguageManager::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    std::string name;
    if (index == 1) {
        name = "English";
        if (config) config->SetUserLanguage(name);
        if (language) language->SetLanguageType(EnumLanguageType::English);
    } else if (index == 0) {
        name = "Chinese";
        if (config) config->SetUserLanguage(name);
        if (language) language->SetLanguageType(EnumLanguageType::Chinese);
    } else {
        return;
    }
    if (VeskAdsManager::dotType == shushu) VeskAdsManager::DotEvent(EnumDotEvent::install_v2, EnumDotItem::language_switch, name);
}
