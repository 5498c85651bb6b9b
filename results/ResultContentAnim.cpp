/*
 * Moves the visible song rows in and out of the scroll view with staggered horizontal tweens.
 * Start measures the view's width, Anim places the rows and slides them in, and the CloseResult
 * event sends them back to the x given by RowStart.
 */
#include "results/ResultContentAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/EventCenter.h"
#include "hall/LittleItem.h"
#include "songs/MusicCenter.h"

namespace {
float Littlex() {
    const MusicCenter* music = MusicCenter::Instance();
    return music ? music->littlex : 159.0f;
}
} // namespace

glm::vec2 ResultContentAnim::RowStart(int k, float littlex, float rowWidth) {
    // For k 2, littlex 159 and a width of 300: x = 159 - 600 = -441 and y = -140 - 35 = -175.
    return {littlex - 2.0f * rowWidth, -kRowStep * static_cast<float>(k) - kFirstRow};
}

void ResultContentAnim::Awake() { EventCenter::AddListener(EventEnum::CloseResult, this, &ResultContentAnim::OnClose); }

void ResultContentAnim::Start() {
    engine::ui::RectTransform* c = contentRectTransform.get();
    auto* view = c ? dynamic_cast<engine::ui::RectTransform*>(c->parent()) : nullptr;
    // Anim uses this as the content's width, which stays 0 if the parent is no RectTransform.
    if (view) litlen = view->rect().width;
}

void ResultContentAnim::OnDestroy() {
    EventCenter::RemoveListener(EventEnum::CloseResult, this, &ResultContentAnim::OnClose);
}

std::vector<LittleItem*> ResultContentAnim::Shown() const {
    std::vector<LittleItem*> rows;
    // Hidden rows are dropped before numbering, so they leave no gap.
    for (const auto& r : littleItemList)
        if (LittleItem* row = r.get(); row && row->gameObject()->activeSelf()) rows.push_back(row);
    return rows;
}

// The slides belong to this list, not to the rows: the rows outlive the
// screen, and a late slide must not move them in the hall's list.
void ResultContentAnim::Anim(int layOut) {
    if (layOut == 0) return;
    for (auto& t : tweenList)
        if (t.IsActive()) t.Kill(true);
    tweenList.clear();
    engine::ui::RectTransform* parent = content.get();
    const std::vector<LittleItem*> rows = Shown();
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        engine::ui::RectTransform* rt = rows[k]->RectTransform();
        if (!rt) continue;
        if (parent) rt->SetParent(parent, false);
        rt->SetSiblingIndex(k);
        rt->anchoredPosition = RowStart(k, Littlex(), rt->rect().width);
        rt->SetLocalScale(glm::vec3(1.0f));
        // Row 3 waits 0.15 and arrives at 0.35 with the default times.
        tweenList.push_back(engine::tween::AnchorPosX(rt, kShownX, animTime)
                                .SetDelay(static_cast<float>(k) * delayTime)
                                .SetLink(this));
    }
    // Four rows give 70 * 4 + 35 = 315.
    if (parent) parent->sizeDelta = {litlen, kRowStep * static_cast<float>(rows.size()) + kFirstRow};
    // 1 is the top; set after the height, which the normalized position depends on.
    if (auto* view = ScrollRect.get()) view->SetVerticalNormalizedPosition(1.0f);
}

void ResultContentAnim::OnClose(const std::any&) {
    const std::vector<LittleItem*> rows = Shown();
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        engine::ui::RectTransform* rt = rows[k]->RectTransform();
        if (!rt) continue;
        // Just x is animated, so rows leave along their own line.
        tweenList.push_back(engine::tween::AnchorPosX(rt, RowStart(k, Littlex(), rt->rect().width).x, animTime)
                                .SetDelay(static_cast<float>(k) * delayTime)
                                .SetLink(this));
    }
}
