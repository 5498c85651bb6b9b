/*
 * Replays the button row's slide at each trigger, keeping one tween that a new trigger replaces.
 * Without a RectTransform nothing moves.
 */
#include "cosmetics/ShopUseParAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EventCenter.h"

void ShopUseParAnim::Awake() {
    if (!rt) rt = engine::Ref<engine::ui::RectTransform>(dynamic_cast<engine::ui::RectTransform*>(transform()));
    AddEvent();
}

void ShopUseParAnim::AddEvent() {
    EventCenter::AddListener(EventEnum::OpenShop, this, &ShopUseParAnim::OnOpen);
    EventCenter::AddListener(EventEnum::ShopUseParAnim, this, &ShopUseParAnim::OnOpen);
}

void ShopUseParAnim::RemoveEvent() {
    EventCenter::RemoveListener(EventEnum::OpenShop, this, &ShopUseParAnim::OnOpen);
    EventCenter::RemoveListener(EventEnum::ShopUseParAnim, this, &ShopUseParAnim::OnOpen);
}

void ShopUseParAnim::OnOpen() {
    engine::ui::RectTransform* r = rt.get();
    if (!r) return;
    glm::vec2 pos = r->anchoredPosition;
    // With nei 0 and wai -111.5, a row at rest jumps from 0 to -111.5 and slides back. The offset
    // is relative, so a row caught at -50 starts from -161.5.
    r->anchoredPosition = glm::vec2(pos.x, pos.y - (nei - wai));
    // A drop-in that is still running gives way to the new one.
    drop_.Kill();
    drop_ = engine::tween::AnchorPosY(r, nei, kSlide);
}
