/*
 * Finds a widget by path, hit-tests the centre of its screen rectangle and sends a down and an up
 * there. The checks run from the lookup to the hit test and stop at the first failure, whose
 * reason goes into the result. Press is a thin layer over TryPress that turns this reason into an
 * exception.
 */
#include "engine/ui/Press.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// Like GameObject::Find, but also finds inactive objects, to tell "inactive" from "missing".
GameObject* FindAny(const std::string& path) {
    auto slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (auto& [id, go] : World::Get().Objects()) {
        // Only live roots named like the first path segment are searched. Root names may repeat,
        // so when one root lacks the rest of the path the loop goes on to the next.
        if (go->IsDestroying() || go->transform()->parent() || go->name() != rootName) continue;
        if (slash == std::string::npos) return go.get();
        if (Transform* t = go->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// Walks up from the hit, so a graphic nested in the widget counts as the widget; a null hit gives
// false.
bool IsInside(GameObject* hit, GameObject* widget) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == widget) return true;
    return false;
}

} // namespace

PressResult TryPress(const std::string& path, int pointerId) {
    PressResult r;
    GameObject* go = GameObject::Find(path);
    if (!go) {
        r.error = FindAny(path) ? "press " + path + ": the object is inactive" : "press " + path + ": no such object";
        return r;
    }
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt) {
        r.error = "press " + path + ": not an interface object";
        return r;
    }
    if (auto* s = go->GetComponent<Selectable>(); s && !s->IsInteractable()) {
        r.error = "press " + path + ": not interactable";
        return r;
    }
    // Position and hit path are stored before the check below, so a failed result also tells where
    // the touch landed and on what.
    r.position = rt->GetScreenRect().center();
    GameObject* hit = Pointer::Raycast(r.position);
    r.hitPath = hit ? hit->transform()->Path() : "";
    if (!IsInside(hit, go)) {
        // Nothing is sent: a failed press has no side effects.
        r.error = "press " + path + ": the touch hit " + (hit ? r.hitPath : std::string("nothing")) + " instead";
        return r;
    }
    Pointer::Down(r.position, pointerId);
    Pointer::Up(r.position, pointerId);
    // Means that the events were sent, not that a handler reacted to them.
    r.ok = true;
    return r;
}

PressResult Press(const std::string& path, int pointerId) {
    PressResult r = TryPress(path, pointerId);
    if (!r.ok) throw std::runtime_error(r.error);
    return r;
}

} // namespace engine::ui
