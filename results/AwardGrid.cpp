/*
 * Places the active children in equal cells, counting only those it places, so an inactive child
 * leaves no gap.
 */
#include "results/AwardGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void AwardGrid::Layout() {
    auto* area = dynamic_cast<engine::ui::RectTransform*>(transform());
    if (!area) return;
    // At least one column and row, so the divisions below never meet zero.
    const int cols = std::max(columns, 1);
    const int lines = std::max(rows, 1);
    const glm::vec2 cell{area->sizeDelta.x / static_cast<float>(cols), area->sizeDelta.y / static_cast<float>(lines)};
    int at = 0;
    for (engine::Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(child);
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        // In a 300 x 300 area of 3 x 3 cells, the sixth card has at = 5, so column 2, row 1 and a
        // centre of (100, 0).
        const int col = at % cols;
        const int row = at / cols;
        ++at;
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        // Cell centres about the grid's centre; row 0 is the top one.
        const glm::vec2 centre{(static_cast<float>(col) + 0.5f) * cell.x - area->sizeDelta.x * 0.5f,
                               area->sizeDelta.y * 0.5f - (static_cast<float>(row) + 0.5f) * cell.y};
        rt->anchoredPosition = centre + (rt->pivot - glm::vec2(0.5f)) * rt->sizeDelta;
    }
}
