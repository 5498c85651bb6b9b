/*
 * Switches the hall between its three pages by name. A request comes in through the OpenUiPage
 * event or a direct call; ChangeActive checks it and runs the leaving page's closing steps, then
 * ChangeAnim waits and brings up the new page. Names and positions are tied together: Pages must
 * hold the music, shop and settings pages in that order.
 */
#include "hall/UIMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventCenter.h"
#include "foundation/analytics/EnumDotData.h"
#include "foundation/analytics/EnumDotEvent.h"
#include "foundation/analytics/EnumDotItem.h"
#include "hall/HallCNManager.h"
#include "sdk/VeskAdsManager.h"

namespace {
// These must equal the page objects' own names, because ChangeActive compares them with the
// current object's name and the Seach methods look up the music page by one.
constexpr const char* kMusic = "MusicPage";
constexpr const char* kShop = "ShopPage";
constexpr const char* kSet = "SetPage";
} // namespace

void UIMain::Awake() { AddEvent(); }
void UIMain::OnDestroy() { RemoveEvent(); }

void UIMain::AddEvent() {
    // ChangeActive is overloaded, so the cast picks the std::any version; RemoveEvent names the
    // same one to match this registration.
    EventCenter::AddListener(EventEnum::OpenUiPage, this,
                             static_cast<void (UIMain::*)(const std::any&)>(&UIMain::ChangeActive));
}

void UIMain::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenUiPage, this,
                                static_cast<void (UIMain::*)(const std::any&)>(&UIMain::ChangeActive));
}

void UIMain::Start() {
    // The first page counts as open from the start, without an open event being sent for it.
    if (!Pages.empty()) nowPage = Pages.front();
}

void UIMain::StartInit() { FindSetBg(); }

void UIMain::FindSetBg() {
    if (setbgs) return;
    if (engine::Transform* t = transform()->Find("SetPage/SetBg"))
        setbgs = engine::Ref<engine::ui::Image>(t->gameObject()->GetComponent<engine::ui::Image>());
}

void UIMain::ChangeActive(const std::any& name) {
    // The event may carry a std::string or a const char*; a payload of another type is ignored.
    // The explicit std::string is needed because a bare const char* converts equally well to both
    // overloads.
    if (const auto* s = std::any_cast<std::string>(&name)) ChangeActive(*s);
    else if (const auto* c = std::any_cast<const char*>(&name)) ChangeActive(std::string(*c));
}

void UIMain::ChangeActive(const std::string& name) {
    if (switching_) return;
    // A request can arrive before Start has run, so the first page is filled in here as well.
    if (!nowPage && !Pages.empty()) nowPage = Pages.front();
    engine::ui::CanvasGroup* now = nowPage.get();
    if (!now || name == now->gameObject()->name()) return;
    // Checked before any close event goes out, so a wrong name leaves the current page untouched.
    // ChangeAnim relies on this: its last branch takes every other name to mean the settings.
    if (name != kMusic && name != kShop && name != kSet) {
        engine::Log::Error("no hall page named " + name);
        return;
    }
    const std::string& leaving = now->gameObject()->name();
    if (leaving == kMusic) {
        // The click is reported by destination: from the music page, the shop gives shop_click and
        // the settings give install_click.
        if (VeskAdsManager::dotType == shushu)
            VeskAdsManager::DotEvent(EnumDotEvent::home_v2, EnumDotItem::action,
                                     name == kShop ? EnumDotData::shop_click : EnumDotData::install_click);
        EventCenter::Dispatch(EventEnum::CloseMusic);
    } else if (leaving == kShop) {
        if (VeskAdsManager::dotType == shushu)
            VeskAdsManager::DotEvent(EnumDotEvent::shop_v2, EnumDotItem::action,
                                     name == kMusic ? EnumDotData::home_click : EnumDotData::install_click);
        EventCenter::Dispatch(EventEnum::CloseShop);
    } else if (leaving == kSet) {
        // The fade lasts as long as the wait in ChangeAnim, so the background goes out while the
        // page itself is still shown.
        if (engine::ui::Image* bg = setbgs.get()) engine::tween::Fade(bg, 0.0f, kSwitchTime);
        EventCenter::Dispatch(EventEnum::CloseSet);
    }
    ChangeAnim(name);
}

void UIMain::ChangeAnim(const std::string& name) {
    engine::ui::CanvasGroup* old = nowPage.get();
    if (!old) return;
    old->blocksRaycasts = false;
    switching_ = true;
    auto oldRef = nowPage;
    // This tween moves nothing; its setter is empty and it serves only as a timer of kSwitchTime.
    engine::tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, kSwitchTime)
        .SetLink(this)
        .OnComplete([this, oldRef, name] {
            switching_ = false;
            if (engine::ui::CanvasGroup* left = oldRef.get()) left->alpha = 0.0f;
            HallCNManager* hall = HallCNManager::Instance();
            std::size_t index = 0;
            if (name == kMusic) {
                if (VeskAdsManager::dotType == kelsid)
                    VeskAdsManager::DotEvent(EnumDotEvent::ue, EnumDotItem::view_show, EnumDotData::首页);
                index = 0;
                if (hall) hall->shopShow = false;
                EventCenter::Dispatch(EventEnum::OpenMusic);
            } else if (name == kShop) {
                if (VeskAdsManager::dotType == kelsid)
                    VeskAdsManager::DotEvent(EnumDotEvent::ue, EnumDotItem::view_show, EnumDotData::皮肤);
                index = 1;
                if (hall) hall->shopShow = true;
                EventCenter::Dispatch(EventEnum::OpenShop);
            } else {
                index = 2;
                if (VeskAdsManager::dotType == kelsid)
                    VeskAdsManager::DotEvent(EnumDotEvent::ue, EnumDotItem::view_show, EnumDotData::设置);
                if (hall) hall->shopShow = false;
                EventCenter::Dispatch(EventEnum::OpenSet);
                // Tried again here in case StartInit was not called or did not find the image.
                FindSetBg();
                if (engine::ui::Image* bg = setbgs.get()) engine::tween::Fade(bg, 1.0f, kSwitchTime);
            }
            if (index >= Pages.size()) return;
            if (engine::ui::CanvasGroup* page = Pages[index].get()) {
                page->alpha = 1.0f;
                page->blocksRaycasts = true;
                // nowPage changes only after the open event, so a handler of that event still sees
                // the page being left.
                nowPage = Pages[index];
            }
        });
}

void UIMain::SeachClose() {
    // nowPage is not touched, so the hidden music page still counts as the current one.
    if (engine::Transform* t = transform()->Find(kMusic)) t->gameObject()->SetActive(false);
}

void UIMain::SeachOpen() {
    if (engine::Transform* t = transform()->Find(kMusic)) t->gameObject()->SetActive(true);
}
