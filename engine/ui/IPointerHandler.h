#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

enum class PointerEvent { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

// Implemented by components that react to the pointer. An event goes to the
// nearest object, from the hit object upwards, with an enabled component that
// handles that kind of event (enter and exit go to every object under the
// pointer). HandlesPointer says which kinds a component takes, so that a
// button inside a scroll view leaves the drags to the scroll view.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool HandlesPointer(PointerEvent kind) const { return true; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

} // namespace engine::ui
