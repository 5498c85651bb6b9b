#pragma once
#include "engine/core/Component.h"

namespace Pelmo {

// An empty component kept from the channel set-up; it does nothing.
class FireBaseTest : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
};

} // namespace Pelmo
