/*
 * Passes each event to the channel's matching overload, and drops it silently when there is no
 * channel.
 */
#include "sdk/ShuShu.h"

namespace Pelmo {

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                      EventLevel level) {
    if (!caller_) return;
    // The caller's level is lost along with the empty text: an event asked for at Level_10 with
    // value "" leaves as the number 1 at Level_0.
    if (value.empty())
        caller_->ShuShuDotEvent(eventName, field, 1, EventLevel::Level_0);
    else
        caller_->ShuShuDotEvent(eventName, field, value, level);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, int value, EventLevel level) {
    if (caller_) caller_->ShuShuDotEvent(eventName, field, value, level);
}

void ShuShu::DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level) {
    if (caller_) caller_->ShuShuDotEvent(eventName, field, value, level);
}

void ShuShu::DotEvent(const std::string& eventName, const DotValues& pairs, EventLevel level) {
    if (caller_) caller_->ShuShuDotEvent(eventName, pairs, level);
}

} // namespace Pelmo
