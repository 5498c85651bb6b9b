/*
 * Holds the one published hall, guarded by a reference to its owner component.
 */
#include "cosmetics/HallAccess.h"

namespace {
engine::Ref<engine::Component> owner_;
HallAccess* access_ = nullptr;
} // namespace

HallAccess* HallAccess::Instance() { return owner_.get() ? access_ : nullptr; }

void HallAccess::Publish(engine::Component* owner, HallAccess* access) {
    owner_ = engine::Ref<engine::Component>(owner);
    access_ = owner ? access : nullptr;
}

void HallAccess::Unpublish(const HallAccess* access) {
    // A hall that has already been replaced must not clear its successor's entry.
    if (access_ != access) return;
    owner_.Reset();
    access_ = nullptr;
}
