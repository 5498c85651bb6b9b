/*
 * Walks the objects under each root screen canvas, keeps the graphics worth drawing and sorts them
 * back to front. Visit passes the current canvas and clip down by value, so one branch cannot
 * change its sibling's, while a single depth counter runs by reference through all the canvases.
 * The items hold plain pointers, so a list must not outlive its graphics.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
struct Entry {
    DrawItem item;
    int sortingOrder;
    int depth;
};

void Visit(std::vector<Entry>& out, int& depth, Transform* t, Canvas* canvas, bool clipped, Rect clip) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroying()) return;
    for (auto* c : go->GetComponents<Canvas>())
        if (c->enabled()) canvas = c;
    for (auto* m : go->GetComponents<RectMask2D>())
        if (m->enabled())
            if (auto* rt = dynamic_cast<RectTransform*>(t)) {
                // The first mask sets the clip and each further one narrows it; masks are read
                // before the object's own graphics and so clip those too.
                clip = clipped ? clip.Intersect(rt->GetScreenRect()) : rt->GetScreenRect();
                clipped = true;
            }
    for (auto* g : go->GetComponents<Graphic>()) {
        // Counted before the checks below, so a disabled or transparent graphic still uses up a
        // number and the others keep theirs when it is toggled.
        int d = depth++;
        if (!g->enabled()) continue;
        auto* rt = g->rectTransform();
        if (!rt || g->EffectiveColor().a <= 0.0f) continue;
        int order = canvas->EffectiveSortingOrder();
        out.push_back({{g, rt->GetScreenRect(), clip, clipped, order}, order, d});
    }
    for (Transform* child : t->children()) Visit(out, depth, child, canvas, clipped, clip);
}
} // namespace

std::vector<DrawItem> CollectDrawList() {
    std::vector<Entry> entries;
    int depth = 0;
    for (Canvas* canvas : Canvas::All()) {
        // Nested canvases are reached from their root; starting from them as well would list their
        // graphics twice.
        if (canvas->IsDestroying() || !canvas->gameObject() || !canvas->enabled() || !canvas->isRootCanvas()) continue;
        if (canvas->renderMode == RenderMode::WorldSpace || !canvas->gameObject()->activeInHierarchy()) continue;
        Visit(entries, depth, canvas->transform(), canvas, false, Rect{});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth < b.depth;
    });
    std::vector<DrawItem> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.item);
    return out;
}

} // namespace engine::ui
