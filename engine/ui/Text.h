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

    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    // Reads the tags <color=...>, <size=...>, <b> and <i>.
    bool richText = false;
    int fontSize = 28;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Lines break at the rectangle's width (Wrap) or run on (Overflow);
    // lines below its bottom are dropped (Truncate) or drawn (Overflow).
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Overflow;
    float lineSpacing = 1.0f;

    // The size the text wants on one line per '\n', its tags and style
    // applied, as a content size fitter reads it (TextMeasure).
    float PreferredWidth() const;
    float PreferredHeight() const;
};

} // namespace engine::ui
