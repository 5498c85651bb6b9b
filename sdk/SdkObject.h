#pragma once

namespace Pelmo {

// Base of every channel class the facade can create by name; the facade
// then asks it for the capability interfaces it needs.
class SdkObject {
public:
    virtual ~SdkObject() = default;
};

} // namespace Pelmo
