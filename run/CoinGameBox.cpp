/*
 * Lets a coin be collected and sends an icon from it to the counter. The box starts off, OnZChange
 * turns it on when the character comes near, and OnTriggerEnter then counts the coin, calls
 * FlyIcon and puts the coin in the pool after kPoolDelay. The icon flies on by itself and is
 * pooled when its last hop ends. The skill charge is sent at that landing, not at the touch.
 */
#include "run/CoinGameBox.h"

#include "engine/device/SystemInfo.h"
#include "engine/render/Camera.h"
#include "foundation/EventCenter.h"
#include "foundation/ObjectPool.h"
#include "foundation/SoundManager.h"
#include "run/BlockLook.h"
#include "run/CoinFlight.h"
#include "run/GameScriptNodeManager.h"
#include "run/ScoreManager.h"

namespace {
constexpr float kHopSeconds = 0.05f;
constexpr double kPoolDelay = 0.15;
} // namespace

void CoinGameBox::Awake() {
    if (!coinbox) coinbox = gameObject()->GetComponent<engine::BoxCollider>();
    if (GameScriptNodeManager* registry = GameScriptNodeManager::Instance()) {
        coin = registry->COIN;
        canvas = registry->canvas;
        UIcamera = registry->UICAMERA;
    }
    AddEvent();
}

void CoinGameBox::OnEnable() {
    if (coinbox) coinbox->SetEnabled(false);
    taken = false;
}

void CoinGameBox::OnDestroy() { RemoveEvent(); }
void CoinGameBox::AddEvent() { EventCenter::AddListener(EventEnum::ZChange, this, &CoinGameBox::OnZChange); }
void CoinGameBox::RemoveEvent() { EventCenter::RemoveListener(EventEnum::ZChange, this, &CoinGameBox::OnZChange); }

void CoinGameBox::OnZChange(const std::any& arg) {
    const float* z = std::any_cast<float>(&arg);
    if (!z) return;
    // Coins stand still under the finish: their z is read once.
    if (!hasZ_) {
        ownZ_ = transform()->position().z;
        hasZ_ = true;
    }
    // Only a coin ahead of the character and nearer than kArmDistance is armed; level with it or
    // behind, dz is 0 or less and the box stays off.
    const float dz = ownZ_ - *z;
    if (!(dz > 0.0f && dz < kArmDistance)) return;
    if (coinbox) coinbox->SetEnabled(true);
    RemoveEvent();
}

void CoinGameBox::OnTriggerEnter(engine::Collider* other) {
    // taken keeps further contacts during the pool delay from counting the coin again.
    if (!other || other->gameObject()->name() != "Player" || taken) return;
    taken = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EnumSound::uieffct, 0.7f, false);
    if (ScoreManager* scores = ScoreManager::Instance()) scores->getCoinNum += 1;
    EventCenter::Dispatch(EventEnum::CoinGetInGame);
    FlyIcon();
    if (particles) particles->Play();
    Invoke("ToPool", [this] {
        if (ObjectPool* pool = ObjectPool::Instance()) pool->PutInPool(gameObject());
    }, kPoolDelay);
}

void CoinGameBox::FlyIcon() {
    engine::ui::Canvas* target = canvas.get();
    engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) return;
    engine::GameObject* icon = nullptr;
    // A pooled icon is taken first and poin is copied only when there is none; with neither, the
    // coin still counts but no icon flies.
    if (ObjectPool* pool = ObjectPool::Instance()) icon = pool->GetInPool(kIconPoolName);
    if (!icon && poin) icon = engine::Instantiate(*poin, target->transform());
    if (!icon) return;
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(icon->transform());
    auto* canvasRect = dynamic_cast<engine::ui::RectTransform*>(target->transform());
    if (!rect || !canvasRect) return;
    rect->SetParent(target->transform(), false);
    rect->SetLocalScale(glm::vec3(1.0f));
    rect->SetLocalPosition(glm::vec3(0.0f));
    const glm::vec3 screen = camera->WorldToScreenPoint(transform()->position());
    localPoint = canvasRect->ScreenToLocal({screen.x, screen.y});
    const float w = static_cast<float>(engine::SystemInfo::screenWidth());
    const float h = static_cast<float>(engine::SystemInfo::screenHeight());
    // The y offset is the x offset times -h/w: on a screen 1000 wide and 2000 high it is -2 *
    // kIconOffset. A width of 0 uses the ratio 1 instead of dividing by it.
    rect->anchoredPosition = localPoint + glm::vec2(kIconOffset, -kIconOffset * (w > 0 ? h / w : 1.0f));
    icon->SetActive(true);
    // The counter as seen from the canvas, so that the icon lands on it
    // wherever the counter's own parent sits.
    glm::vec2 end = rect->anchoredPosition;
    if (engine::ui::RectTransform* counter = coin.get()) end = canvasRect->ScreenToLocal(counter->ScreenPivot());
    const glm::vec2 start = rect->anchoredPosition;
    // The key is the coin's world x, so coins at the same x share one curve, including the start
    // point of the first of them.
    const auto& path = CoinFlight::PathFor(CoinFlight::PathKey(transform()->position().x), {start, 0.0f}, {end, 0.0f});
    engine::Ref<engine::GameObject> iconRef(icon);
    // The tweens are linked to the icon, not the coin, so they go on after the coin is pooled.
    CoinFlight::Hop(rect, path, kHopSeconds, rect, [iconRef] {
        EventCenter::Dispatch(EventEnum::SkillCharged);
        if (iconRef)
            if (ObjectPool* pool = ObjectPool::Instance()) pool->PutInPool(iconRef.get());
    });
}
