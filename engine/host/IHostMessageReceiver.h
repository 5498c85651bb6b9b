#pragma once
#include <string>

namespace engine {

// A component that takes string messages from the host. The host finds the
// receiver object by name and offers the message to each such component on
// it; a component answers true when it has a method of that name.
class IHostMessageReceiver {
public:
    virtual ~IHostMessageReceiver() = default;
    virtual bool OnHostMessage(const std::string& method, const std::string& text) = 0;
};

} // namespace engine
