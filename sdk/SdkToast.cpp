/*
 * Creates the SDK's toast on demand in the shared "sdk" slot and shows text through it.
 */
#include "sdk/SdkToast.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "sdk/PelmoSdkToast.h"

namespace Pelmo {

PelmoSdkToast* SdkToast::GetToast() {
    // Bound by reference so that the assignment below fills the slot itself. After a failed
    // creation the next call tries again.
    auto& instance = PelmoSdkToast::Shared("sdk");
    if (!instance) {
        instance = PelmoSdkToast::CreateFromTemplate("PelmoVornTool/SDKToast");
        if (!instance) engine::Log::Error("##pelmo sdk: missing toast template PelmoVornTool/SDKToast");
    }
    return instance.get();
}

int SdkToast::Toast(const std::string& text, bool blocksRaycasts, float duration) {
    PelmoSdkToast* toast = GetToast();
    return toast ? toast->ShowToast(text, blocksRaycasts, duration) : 0;
}

} // namespace Pelmo
