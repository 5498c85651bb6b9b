#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sdk/SdkObject.h"

namespace Pelmo {

// Channel classes by their full name ("Pelmo.GoogleSdkInstance"), each made
// by a factory that takes the enable flag. The Android channel is built in.
class SdkClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<SdkObject>(bool isEnable)>;

    static void Register(const std::string& className, Factory factory);
    static void Unregister(const std::string& className);
    static bool Has(const std::string& className);
    // Null when no class of that name is registered.
    static std::unique_ptr<SdkObject> Create(const std::string& className, bool isEnable);

    // Back to the built-in classes (run by Engine::Shutdown).
    static void Reset();
};

} // namespace Pelmo
