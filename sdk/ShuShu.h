#pragma once
#include <string>

#include "sdk/IShuShuDotEventCaller.h"

namespace Pelmo {

// Routes analytics events to the channel. The channel is owned by the facade,
// which keeps it at least as long as this wrapper; with no channel nothing is
// sent.
class ShuShu {
public:
    explicit ShuShu(IShuShuDotEventCaller* caller) : caller_(caller) {}

    // An empty value goes out as the int form with value 1 at level 0.
    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                  EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level);
    void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
    void DotEvent(const std::string& eventName, const DotValues& pairs, EventLevel level);

    IShuShuDotEventCaller* caller() const { return caller_; }

private:
    IShuShuDotEventCaller* caller_;
};

} // namespace Pelmo
