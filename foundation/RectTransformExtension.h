/*
 * Each setter writes a single x or y of anchoredPosition or sizeDelta in place, so the other
 * coordinate stays as it was; a null rectangle is ignored.
 */
#pragma once
#include "engine/ui/RectTransform.h"

// Replace one coordinate of an interface rectangle and keep the other.
class RectTransformExtension {
public:
    static void SetAnchoredPositionX(engine::ui::RectTransform* rect, float x) { if (rect) rect->anchoredPosition.x = x; }
    static void SetAnchoredPositionY(engine::ui::RectTransform* rect, float y) { if (rect) rect->anchoredPosition.y = y; }
    static void SetSizeDeltaX(engine::ui::RectTransform* rect, float x) { if (rect) rect->sizeDelta.x = x; }
    static void SetSizeDeltaY(engine::ui::RectTransform* rect, float y) { if (rect) rect->sizeDelta.y = y; }
};
