#pragma once
#include <string>

#include "foundation/analytics/DotValue.h"
#include "sdk/EventLevel.h"

namespace Pelmo {

// What a channel offers the analytics wrapper: the four forms of an event.
class IShuShuDotEventCaller {
public:
    virtual ~IShuShuDotEventCaller() = default;
    virtual void ShuShuDotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                                EventLevel level) = 0;
    virtual void ShuShuDotEvent(const std::string& eventName, const std::string& field, float value,
                                EventLevel level) = 0;
    virtual void ShuShuDotEvent(const std::string& eventName, const std::string& field, int value,
                                EventLevel level) = 0;
    // key,value,key,value...; a last key without a value is dropped.
    virtual void ShuShuDotEvent(const std::string& eventName, const DotValues& pairs, EventLevel level) = 0;
};

} // namespace Pelmo
