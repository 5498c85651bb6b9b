#pragma once
#include <string>

namespace Pelmo {

class IGetNetworkCountryIso {
public:
    virtual ~IGetNetworkCountryIso() = default;
    // "" when the network reports none.
    virtual std::string GetNetworkCountryIso() = 0;
};

} // namespace Pelmo
