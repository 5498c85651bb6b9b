/*
 * Lets a channel take user properties as one flat list of alternating keys and values.
 */
#pragma once
#include "foundation/analytics/DotValue.h"

namespace Pelmo {

class ISetUserProperty {
public:
    virtual ~ISetUserProperty() = default;
    // key,value,key,value...
    virtual void SetUserProperty(const DotValues& pairs) = 0;
};

} // namespace Pelmo
