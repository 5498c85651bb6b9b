#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CoinPool;

// Marks an object made by a CoinPool; it has no behaviour of its own.
class PooledObject : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<CoinPool> Pool;
};
