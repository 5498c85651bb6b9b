/*
 * Asks for the remote configuration, whose text comes through the callback and not as a return
 * value.
 */
#pragma once
#include <functional>
#include <string>

namespace Pelmo {

class IRequestRemoteConfig {
public:
    virtual ~IRequestRemoteConfig() = default;
    virtual void RequestRemoteConfig(std::function<void(const std::string&)> onReply) = 0;
};

} // namespace Pelmo
