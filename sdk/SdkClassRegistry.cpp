/*
 * Keeps a table from class names to factories, so that a channel object can be made from its name
 * alone. Every method works on one static map, which is filled with the built-in classes on first
 * use; that same first use hooks Reset into engine shutdown.
 */
#include "sdk/SdkClassRegistry.h"

#include <map>

#include "engine/core/Engine.h"
#include "sdk/GoogleSdkInstance.h"

namespace Pelmo {
namespace {

std::map<std::string, SdkClassRegistry::Factory> BuiltIns() {
    std::map<std::string, SdkClassRegistry::Factory> classes;
    classes["Pelmo.GoogleSdkInstance"] = [](bool isEnable) -> std::unique_ptr<SdkObject> {
        return std::make_unique<GoogleSdkInstance>(isEnable);
    };
    return classes;
}

std::map<std::string, SdkClassRegistry::Factory>& Classes() {
    static std::map<std::string, SdkClassRegistry::Factory> classes = BuiltIns();
    // The comma expression adds the hook and yields true. As a static it is initialised once, so
    // repeated calls do not add further hooks.
    static const bool hooked = (engine::Engine::OnShutdown([] { SdkClassRegistry::Reset(); }), true);
    (void)hooked;
    return classes;
}

} // namespace

void SdkClassRegistry::Register(const std::string& className, Factory factory) {
    Classes()[className] = std::move(factory);
}

void SdkClassRegistry::Unregister(const std::string& className) { Classes().erase(className); }

bool SdkClassRegistry::Has(const std::string& className) { return Classes().count(className) != 0; }

std::unique_ptr<SdkObject> SdkClassRegistry::Create(const std::string& className, bool isEnable) {
    auto& classes = Classes();
    auto it = classes.find(className);
    // A name registered with an empty factory also gives null, since calling an empty
    // std::function would throw.
    if (it == classes.end() || !it->second) return nullptr;
    return it->second(isEnable);
}

void SdkClassRegistry::Reset() { Classes() = BuiltIns(); }

} // namespace Pelmo
