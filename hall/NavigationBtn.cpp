/*
 * Runs the hall's tab bar from a click to the idle motion of the chosen icon. Start finds each
 * button's image and icons by child name, prepares one paused growth tween per icon, and only then
 * adds the click listeners that use them. OnClickBtn sends the page events, lights the chosen tab,
 * shrinks the other icons to nothing and sets state, which Update reads to pick the idle motion.
 */
#include "hall/NavigationBtn.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/EventCenter.h"
#include "foundation/SoundManager.h"
#include "hall/HallCNManager.h"
#include "hall/UIMain.h"
#include "sdk/PelmoSdk.h"

namespace {
constexpr float kIconGrow = 0.2f, kIconDelay = 0.1f;
constexpr float kMusicShakeDelay = 1.0f;
const char* const kTabs[] = {"Music", "Shop", "Set"};

engine::Ref<engine::Transform> ChildOf(const engine::Ref<engine::ui::Button>& button, const std::string& path) {
    engine::ui::Button* b = button.get();
    return engine::Ref<engine::Transform>(b ? b->transform()->Find(path) : nullptr);
}
} // namespace

void NavigationBtn::Start() {
    // These arrays run parallel to Btns and kTabs: index 1 is Shop in all of them, so a change of
    // order must be made everywhere.
    engine::Ref<engine::ui::Image>* images[] = {&imgMusic, &imgShop, &imgSet};
    engine::Ref<engine::Transform>* icons[] = {&Music, &Shop, &Set};
    engine::Ref<engine::Transform>* centres[] = {&MusicCenterImg, &ShopCenterImg, &SetCenterImg};
    for (std::size_t i = 0; i < Btns.size() && i < 3; ++i) {
        engine::ui::Button* b = Btns[i].get();
        if (!b) continue;
        *images[i] = engine::Ref<engine::ui::Image>(b->gameObject()->GetComponent<engine::ui::Image>());
        *icons[i] = ChildOf(Btns[i], kTabs[i]);
        *centres[i] = ChildOf(Btns[i], std::string(kTabs[i]) + "/Image");
    }
    AnimInit(twMusic, Music.get());
    AnimInit(twShop, Shop.get());
    AnimInit(twSet, Set.get());
    for (std::size_t i = 0; i < Btns.size() && i < 3; ++i)
        if (engine::ui::Button* b = Btns[i].get()) {
            const std::string name = kTabs[i];
            b->onClick.AddListener([this, b, name] { OnClickBtn(b, name); }, this);
        }
}

void NavigationBtn::AnimInit(engine::tween::Tween& slot, engine::Transform* icon) {
    if (!icon) return;
    // Auto-kill is off so that a finished tween survives and Restart can play it at the next
    // click. It is paused at once, or all three icons would grow at start.
    slot = engine::tween::Scale(icon, 1.0f, kIconGrow).SetDelay(kIconDelay).SetAutoKill(false);
    slot.Pause();
}

void NavigationBtn::Tint(const engine::Ref<engine::ui::Image>& image, glm::vec4 color) {
    if (engine::ui::Image* i = image.get()) engine::tween::Color(i, color, kTint);
}

void NavigationBtn::Hide(const engine::Ref<engine::Transform>& icon) {
    if (engine::Transform* t = icon.get()) t->SetLocalScale(glm::vec3(0.0f));
}

void NavigationBtn::OnClickBtn(engine::ui::Button*, const std::string& name) {
    // A press while the last one's page is still coming would light this tab
    // over the other page: it is dropped whole.
    if (HallCNManager* hall = HallCNManager::Instance())
        if (UIMain* main = hall->uimain.get(); main && main->IsSwitching()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::funBtn, 0.5f);
    EventCenter::Dispatch(EventEnum::OpenUiPage, name + "Page");
    // Shop sends only OnYincMs, Music only OnYincJM, and Set sends both.
    if (name != "Shop") EventCenter::Dispatch(EventEnum::OnYincJM);
    if (name != "Music") EventCenter::Dispatch(EventEnum::OnYincMs);
    Pelmo::PelmoSdk::HasInters(); // asked as the tab bar always did; the answer is not used
    if (name == "Shop") {
        state = NavAnimState::Shop;
        // NOOO has zero alpha, so the chosen button's own image fades out while the other two
        // return to white.
        Tint(imgShop, NOOO);
        // The other tabs' tweens stop before their icons are hidden; one still growing from a
        // recent click would scale its icon back up over the zero.
        twMusic.Pause();
        twSet.Pause();
        twShop.Restart();
        Hide(Music);
        Hide(Set);
        Tint(imgMusic, whi);
        Tint(imgSet, whi);
        if (auto* p = liziShop.get()) p->Play();
    } else if (name == "Music") {
        state = NavAnimState::Music;
        Tint(imgMusic, NOOO);
        twMusic.Restart();
        twSet.Pause();
        twShop.Pause();
        Hide(Shop);
        Hide(Set);
        if (HallCNManager* hall = HallCNManager::Instance())
            if (engine::GameObject* hint = hall->ti.get()) hint->SetActive(false);
        Tint(imgShop, whi);
        Tint(imgSet, whi);
        if (auto* p = liziMusic.get()) p->Play();
    } else if (name == "Set") {
        state = NavAnimState::Set;
        Tint(imgSet, NOOO);
        twMusic.Pause();
        twShop.Pause();
        twSet.Restart();
        Hide(Shop);
        Hide(Music);
        Tint(imgShop, whi);
        Tint(imgMusic, whi);
        if (auto* p = liziSet.get()) p->Play();
    }
}

void NavigationBtn::Update() {
    // The clock is shared by all tabs and a click does not reset it. It starts at 1, so the first
    // shake is triggered after about one second. Set never clears it, so after more than two
    // seconds there, Shop or Music shakes on its next update.
    animTime += engine::Time::deltaTime();
    switch (state) {
    case NavAnimState::Set:
        if (engine::Transform* t = SetCenterImg.get())
            t->SetLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 0, 1)));
        break;
    case NavAnimState::Shop:
        if (animTime > waitTime) {
            animTime = 0;
            if (engine::Transform* t = ShopCenterImg.get()) engine::tween::ShakeRotation(t, dura, strg, 10, 90, true);
        }
        break;
    case NavAnimState::Music:
        if (animTime > waitTime) {
            animTime = 0;
            // The 1 s delay plus the 0.6 s shake fits inside the 2 s waitTime; a waitTime under
            // 1.6 would let shakes overlap.
            if (engine::Transform* t = MusicCenterImg.get())
                engine::tween::ShakeRotation(t, dura, strg, vib, randomness, fadeout).SetDelay(kMusicShakeDelay);
        }
        break;
    }
}
