#pragma once

namespace Norvane::Excel2Json::Export {

// A point or direction of three floats.
class TableItemVector3 {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("X", X);
        visit("Y", Y);
        visit("Z", Z);
    }
};

} // namespace Norvane::Excel2Json::Export
