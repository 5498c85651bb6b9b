/*
 * Finds the one graphic of a canvas that a pointer position hits. Raycast first rejects unusable
 * canvases and positions outside the screen, then has Collect walk the hierarchy, parents before
 * children, and gather the hits with their drawing order. It keeps the hit with the highest depth
 * and appends it to the caller's list. The candidate list is a member cleared at the start of each
 * search, so its contents mean nothing between calls.
 */
#include "foundation/DalmGraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Outside a mask above it, a graphic is culled: neither drawn nor hit.
bool Clipped(const GameObject* go, glm::vec2 point) {
    // Starts at the graphic's own object and climbs to the root, so one mask that misses the point
    // is enough to clip.
    for (const Transform* t = go->transform(); t; t = t->parent())
        for (auto* m : t->gameObject()->GetComponents<RectMask2D>())
            if (m->enabled())
                if (auto* rt = dynamic_cast<const RectTransform*>(t); rt && !rt->GetScreenRect().Contains(point))
                    return true;
    return false;
}

} // namespace

void DalmGraphicRaycaster::Awake() { canvas(); }

Canvas* DalmGraphicRaycaster::canvas() {
    if (!mCanvas) mCanvas = gameObject()->GetComponent<Canvas>();
    return mCanvas.get();
}

void DalmGraphicRaycaster::Collect(Transform* t, glm::vec2 point, int& depth) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroying()) return;
    // The starting canvas is exempt; otherwise the walk would stop at its own root.
    if (t != mCanvas->transform())
        for (auto* c : go->GetComponents<Canvas>())
            if (c->enabled()) return; // a nested canvas has its own graphics
    for (auto* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue; // not drawn: no depth
        // Counted before the hit tests, so graphics that cannot be hit still take a number: with
        // three enabled graphics and the second not a target, the third gets 2.
        int d = depth++;
        if (!g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !rt->GetScreenRect().Contains(point) || Clipped(go, point)) continue;
        if (!CanvasGroup::EffectiveBlocksRaycasts(go) || !g->HitTest(point)) continue;
        m_RaycastResults.push_back({g, d});
    }
    for (Transform* child : t->children()) Collect(child, point, depth);
}

void DalmGraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* c = canvas();
    if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy()) return;
    if (c->rootCanvas()->renderMode == RenderMode::WorldSpace) return;

    // One display: a position off the screen reports nothing.
    glm::vec2 screen = c->rootCanvas()->referenceResolution;
    glm::vec2 p = eventData.position;
    if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) return;

    m_RaycastResults.clear();
    int depth = 0;
    Collect(c->transform(), p, depth);
    int top = -1;
    for (int i = 0; i < static_cast<int>(m_RaycastResults.size()); ++i)
        if (top < 0 || m_RaycastResults[i].depth > m_RaycastResults[top].depth) top = i; // equal: the first stays
    if (top < 0) return;
    Candidate kept = m_RaycastResults[top];
    m_RaycastResults.assign(1, kept);

    Graphic* g = kept.graphic;
    // Tested only after the choice, so a reversed graphic on top yields no result rather than
    // exposing the one beneath it.
    if (ignoreReversedGraphics && glm::dot(g->transform()->forward(), glm::vec3(0, 0, 1)) <= 0.0f) return;
    resultAppendList.push_back({g->gameObject(), g, c, c->EffectiveSortingOrder(), kept.depth});
}
