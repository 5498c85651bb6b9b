#pragma once
#include "engine/core/Component.h"

// The award chest's card grid: its active children stand in rows of
// `columns`, left to right and top to bottom in child order, each centred in
// an equal cell of the rectangle. A card's place is thus its child position;
// moving it among the children moves it on the screen. Cells ignore the
// cards' own scale, so a card that turns over stays where it is. Placed after
// every frame's steps, so cards added or reordered in the frame are in place
// when drawn.
class AwardGrid : public engine::Component {
public:
    int columns = 3;
    int rows = 3;

    void LateUpdate() override { Layout(); }
    void Layout();
};
