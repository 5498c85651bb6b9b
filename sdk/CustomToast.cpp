/*
 * Shows texts on one shared toast that is looked up or made on demand.
 */
#include "sdk/CustomToast.h"

#include "engine/core/Ref.h"
#include "sdk/PelmoSdkToast.h"
#include "sdk/SdkToast.h"

namespace Pelmo {

PelmoSdkToast* CustomToast::GetToast() {
    // A reference to the shared slot: the fallback toast is stored there too, so later calls skip
    // this block.
    auto& instance = PelmoSdkToast::Shared("custom");
    if (!instance) {
        instance = PelmoSdkToast::CreateFromTemplate("PelmoVornTool/CustomToast");
        if (!instance) {
            instance = SdkToast::GetToast();
            if (instance) instance->ShowToast("please import toast.package", false, 1.0f);
        }
    }
    return instance.get();
}

int CustomToast::Toast(const std::string& text, bool blocksRaycasts, float duration) {
    PelmoSdkToast* toast = GetToast();
    // 0 means that no toast could be made.
    return toast ? toast->ShowToast(text, blocksRaycasts, duration) : 0;
}

} // namespace Pelmo
