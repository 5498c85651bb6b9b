#pragma once
#include "engine/core/Component.h"

// Marks a pooled object: IsPut is true while it lies in the pool.
class ObjPoolCheck : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    bool IsPut() const { return isPut; }
    void SetIsPut(bool value) { isPut = value; }

private:
    bool isPut = false;
};
