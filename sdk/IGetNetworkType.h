/*
 * Gives the current kind of network as a NetworkType, whichever channel answers.
 */
#pragma once
#include "sdk/NetworkType.h"

namespace Pelmo {

class IGetNetworkType {
public:
    virtual ~IGetNetworkType() = default;
    virtual NetworkType GetNetworkType() = 0;
};

} // namespace Pelmo
