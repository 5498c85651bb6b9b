#pragma once
#include <string>

namespace Pelmo {

class PelmoSdkToast;

// The game's toast, made on first use from "PelmoVornTool/CustomToast" and
// kept across scene loads. Without that template the SDK toast takes its
// place (and says so once).
class CustomToast {
public:
    static int Toast(const std::string& text, bool blocksRaycasts, float duration);
    static PelmoSdkToast* GetToast();
};

} // namespace Pelmo
