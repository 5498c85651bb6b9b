#pragma once
#include <string>

namespace Pelmo {

class PelmoSdkToast;

// The SDK's own toast, made on first use from "PelmoVornTool/SDKToast" and
// kept across scene loads.
class SdkToast {
public:
    static int Toast(const std::string& text, bool blocksRaycasts, float duration);
    // Null only when the template is missing.
    static PelmoSdkToast* GetToast();
};

} // namespace Pelmo
