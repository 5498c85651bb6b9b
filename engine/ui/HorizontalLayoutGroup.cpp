/*
 * Walks the children in order with a running left edge and sets each one's anchors and position
 * from its scaled width.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    float x = paddingLeft;
    for (Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        rt->anchorMin = rt->anchorMax = {0.0f, 0.5f};
        const float width = rt->sizeDelta.x * rt->localScale().x;
        // With padding 10 and spacing 5, a child 100 wide with pivot 0.5 lands at 60 and the next
        // one starts at 115.
        rt->anchoredPosition = {x + width * rt->pivot.x, 0.0f};
        x += width + spacing;
    }
}

} // namespace engine::ui
