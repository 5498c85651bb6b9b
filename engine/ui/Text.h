#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMesh.h"

namespace engine::ui {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A line or block of interface text. Labels do not catch touches unless
// raycastTarget is set, so a press on a button's label reaches the button.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    bool richText = false;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

} // namespace engine::ui
