/*
 * Lays out the song rows for the chosen filter tab and slides them in one after another. A toggle
 * leads to OnBtnClick or OnBtnClick4, which stop the running slides, move rows between content and
 * emptyParent, place the shown ones and then size the scroll area. Both do nothing until TakeList
 * has set handedOver_. The rows come from MusicCenter's littleItems, and oldImg remembers which
 * tab's image is showing. OpenMusic and enabling return to the first tab; CloseMusic slides the
 * shown rows out.
 */
#include "hall/LevelChoose.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventCenter.h"
#include "foundation/analytics/EnumDotData.h"
#include "foundation/analytics/EnumDotEvent.h"
#include "foundation/analytics/EnumDotItem.h"
#include "hall/LittleItem.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {
// The x offset that slides start from and leave to; 159 stands in while there is no MusicCenter.
float Littlex() {
    MusicCenter* mc = MusicCenter::Instance();
    return mc ? mc->littlex : 159.0f;
}
} // namespace

void LevelChoose::Awake() { AddEvent(); }
void LevelChoose::OnDestroy() { RemoveEvent(); }

void LevelChoose::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenMusic, this, &LevelChoose::OnOpen);
    EventCenter::AddListener(EventEnum::CloseMusic, this, &LevelChoose::OnClose);
}

void LevelChoose::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenMusic, this, &LevelChoose::OnOpen);
    EventCenter::RemoveListener(EventEnum::CloseMusic, this, &LevelChoose::OnClose);
}

// The closing SetTabsInteractable reads handedOver_ rather than passing false, so the tabs end up
// right whether TakeList ran before or after Start.
void LevelChoose::Start() {
    if (auto* rt = contentRectTransform.get())
        if (auto* parent = dynamic_cast<engine::ui::RectTransform*>(rt->parent())) litlen = parent->rect().width;
    ChangeTextAlph(0);
    if (!ToggImgs.empty()) oldImg = ToggImgs.front();
    // An empty level means no filter. Toggles from index 3 on get the favourites handler instead.
    const char* levels[] = {"", "hard", "superhard"};
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        if (engine::ui::Toggle* t = toggles[static_cast<std::size_t>(i)].get()) {
            if (i < 3) {
                const std::string level = levels[i];
                t->onValueChanged.AddListener([this, i, level](bool on) { OnBtnClick(on, i, level); }, this);
            } else {
                t->onValueChanged.AddListener([this](bool on) { OnBtnClick4(on); }, this);
            }
        }
    if (engine::ui::Button* b = btnSeach.get()) b->onClick.AddListener([this] { OnBtnClick5(); }, this);
    SetTabsInteractable(handedOver_);
}

void LevelChoose::OnEnable() { OnOpen({}); }

void LevelChoose::SetTabsInteractable(bool on) {
    for (auto& ref : toggles)
        if (engine::ui::Toggle* t = ref.get()) t->interactable = on;
}

// Setting the flag opens the guards in OnOpen, OnBtnClick and OnBtnClick4.
void LevelChoose::TakeList(const std::vector<engine::Ref<LittleItem>>& rows) {
    littleItemList = rows;
    handedOver_ = true;
    SetTabsInteractable(true);
}

void LevelChoose::OnOpen(const std::any&) {
    if (!handedOver_) return;
    MusicCenter* mc = MusicCenter::Instance();
    if (!mc || mc->littleItems.empty()) return;
    // The tab shown must be the filter applied: the first tab goes on
    // without reporting, so the tab last chosen reacts to its next press.
    if (!toggles.empty())
        if (engine::ui::Toggle* first = toggles.front().get()) first->SetIsOnWithoutNotify(true);
    // Tab 0 is exempt from the already-shown return in OnBtnClick, so every opening that gets this
    // far lays the rows out again.
    OnBtnClick(true, 0, "");
}

void LevelChoose::RefillFromRows() {
    littleItemList.clear();
    if (MusicCenter* mc = MusicCenter::Instance())
        for (const auto& ref : mc->littleItems)
            if (ref) littleItemList.push_back(ref);
}

// Runs before new slides are made, so an old tween does not keep pulling a row that has been given
// a new place.
void LevelChoose::KillSlides() {
    for (auto& t : tweenList) t.Kill(true);
    tweenList.clear();
}

// A tab without an image of its own returns true, so its rows are still laid out.
bool LevelChoose::ShowImage(int tab) {
    if (tab < 0 || tab >= static_cast<int>(ToggImgs.size())) return true;
    const auto& image = ToggImgs[static_cast<std::size_t>(tab)];
    if (image == oldImg) return false;
    if (engine::GameObject* old = oldImg.get()) old->SetActive(false);
    if (engine::GameObject* now = image.get()) now->SetActive(true);
    oldImg = image;
    return true;
}

// Starts the object left of its place and slides it to toX. With an offset of 159 and a width of
// 300 it starts at 159 - 600 = -441.
void LevelChoose::Place(engine::ui::RectTransform* rt, float y, float toX, float delay) {
    rt->anchoredPosition = glm::vec2(Littlex() - 2 * rt->rect().width, y);
    rt->SetLocalScale(glm::vec3(1.0f));
    tweenList.push_back(engine::tween::AnchorPosX(rt, toX, animTime).SetDelay(delay));
}

// Leaving content also keeps the row out of the closing slide, since OnClose checks the parent.
void LevelChoose::LeaveOut(LittleItem* row) {
    row->transform()->SetParent(emptyParent.get(), false);
    if (auto* rt = row->RectTransform()) rt->anchoredPosition = glm::vec2(0.0f);
}

// The delay grows with the slot, so the rows follow each other: at 0.05 per slot, slot 4 starts
// 0.2 seconds after slot 0.
void LevelChoose::ShowRow(LittleItem* row, int slot, float y) {
    row->transform()->SetParent(content.get(), false);
    row->gameObject()->SetActive(true);
    if (auto* rt = row->RectTransform()) {
        rt->SetSiblingIndex(slot);
        Place(rt, y, -1.0f, delayTime * static_cast<float>(slot));
    }
}

// Ten rows give a height of 73 * 10 + 40 = 770. The scroll position is reset because the new list
// may be shorter than the old one.
void LevelChoose::SetContentHeight(int rows) {
    if (auto* rt = contentRectTransform.get()) rt->sizeDelta = {litlen, kRowStep * static_cast<float>(rows) + kTopGap};
    if (auto* scroll = ScrollRect.get()) scroll->SetNormalizedPosition({1.0f, 1.0f});
}

void LevelChoose::OnBtnClick(bool on, int tab, const std::string& level) {
    if (!handedOver_) return;
    cooo = 0;
    // Refilled before the check of on, so a tab being switched off also refreshes the list, which
    // OnBtnClick4 walks without refilling.
    RefillFromRows();
    if (!on) return;
    if (engine::GameObject* header = love.get()) header->SetActive(false);
    if (engine::GameObject* tip = loveTip.get()) tip->SetActive(false);
    ChangeTextAlph(tab);
    if (tab != 0 && tab < static_cast<int>(ToggImgs.size()) && ToggImgs[static_cast<std::size_t>(tab)] == oldImg) return;
    ShowImage(tab);
    KillSlides();
    for (const auto& ref : littleItemList) {
        LittleItem* row = ref.get();
        if (!row) continue;
        if (!level.empty() && level != row->item.ex_level && level != row->item.unlockType) {
            LeaveOut(row);
            continue;
        }
        // cooo counts only the rows shown, so the filter leaves no gaps: they sit at -40, -113,
        // -186 and so on.
        ShowRow(row, cooo, -kRowStep * static_cast<float>(cooo) - kTopGap);
        ++cooo;
    }
    SetContentHeight(cooo);
}

// With the favourites image already showing, a further press changes nothing, so a row whose love
// flag changes meanwhile keeps its place until the tab is opened anew.
void LevelChoose::OnBtnClick4(bool on) {
    if (!handedOver_ || !on) return;
    ChangeTextAlph(3);
    if (!ShowImage(3)) return;
    KillSlides();
    // Creates the object under content the first time and afterwards only reactivates it, as
    // OnBtnClick hides it without destroying it. A missing template gives null and that part is
    // skipped.
    auto made = [&](engine::Ref<engine::GameObject>& slot, const char* path) -> engine::GameObject* {
        if (engine::GameObject* go = slot.get()) {
            go->SetActive(true);
            return go;
        }
        const engine::Prefab* prefab = engine::Resources::LoadTemplate(path);
        if (!prefab) return nullptr;
        engine::GameObject* go = engine::Instantiate(*prefab, content.get());
        go->transform()->SetLocalScale(glm::vec3(1.0f));
        go->SetActive(true);
        slot = go;
        return go;
    };
    if (engine::GameObject* header = made(love, kLoveTemplate))
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(header->transform())) {
            rt->SetSiblingIndex(1);
            Place(rt, kLoveHeaderY, 0.0f, delayTime);
        }
    // Counting starts at 1 because the header takes the top place. Two favourites sit at -73 and
    // -146, counter ends at 3, the tip goes to -219 and the content is 259 high.
    int counter = 1;
    for (const auto& ref : littleItemList) {
        LittleItem* row = ref.get();
        if (!row) continue;
        if (!row->love) {
            LeaveOut(row);
            continue;
        }
        ShowRow(row, counter, -kRowStep * static_cast<float>(counter));
        ++counter;
    }
    SetContentHeight(counter);
    // Must be read before made fills loveTip. A reused tip may stand ahead of rows moved back into
    // content, so it is sent to the end again.
    const bool madeBefore = static_cast<bool>(loveTip);
    if (engine::GameObject* tip = made(loveTip, kTipTemplate)) {
        if (madeBefore) tip->transform()->SetAsLastSibling();
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(tip->transform()))
            Place(rt, -kRowStep * static_cast<float>(counter), 0.0f, delayTime * static_cast<float>(counter));
    }
}

// Only rows under content move, and n counts just those, so the stagger has no pauses for filtered
// rows. With an offset of 159 they go to -319, in half the opening time.
void LevelChoose::OnClose(const std::any&) {
    KillSlides();
    const float littlex = Littlex();
    int n = 0;
    for (const auto& ref : littleItemList) {
        LittleItem* row = ref.get();
        if (!row || row->transform()->parent() != content.get()) continue;
        if (auto* rt = row->RectTransform())
            tweenList.push_back(engine::tween::AnchorPosX(rt, -1.0f - 2 * littlex, animTime * 0.5f)
                                    .SetDelay(delayTime * static_cast<float>(n)));
        ++n;
    }
}

void LevelChoose::OnBtnClick5() {
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DotEvent(EnumDotEvent::ue, EnumDotItem::view_show, EnumDotData::搜索);
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::home_v2, EnumDotItem::action, EnumDotData::search_click);
    if (engine::GameObject* page = seachPage.get()) page->SetActive(true);
}

// Both default colours are white; only the alpha, 1 against 0.5, marks the chosen tab.
void LevelChoose::ChangeTextAlph(int tab) {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
        if (engine::ui::Text* t = texts[static_cast<std::size_t>(i)].get()) t->color = i == tab ? colorWrite : colorBlack;
}
