#include "engine/ui/Canvas.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

// Made in creation order, so the registry stays sorted by id.
Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() {
    // A screen canvas sits at the screen's centre at scale 1, so that the
    // world positions of its widgets are screen positions.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        rt->sizeDelta = referenceResolution;
        // For 1080 by 1920 and a pivot of (0.5, 0.5) this is (540, 960).
        rt->anchoredPosition = referenceResolution * rt->pivot;
    }
}

Canvas* Canvas::Of(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (auto* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    return !p || !Of(p->gameObject());
}

Canvas* Canvas::rootCanvas() const {
    // Of cannot give null in this loop, since a canvas that is not a root has an enabled one above
    // it.
    const Canvas* c = this;
    while (!c->isRootCanvas()) c = Of(c->transform()->parent()->gameObject());
    return const_cast<Canvas*>(c);
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting) c = Of(c->transform()->parent()->gameObject());
    return c->sortingOrder;
}

} // namespace engine::ui
