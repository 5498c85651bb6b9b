#pragma once
#include <string>
#include <vector>

#include "sdk/AreaData.h"
#include "sdk/MPushContent.h"

namespace Pelmo {

// The simulation settings of a development build: what a simulated native
// SDK answers. A device build does not read them.
class SdkPreference {
public:
    bool HasVideo = true;
    bool HasBigNative = true;
    bool HasInters = true;
    bool VideoRewarded = true;
    float CloudArchiveAutoSyncTime = 30;
    int ChannelName = -1;
    std::string Country = "CN";
    int NetworkType = 6;
    bool UseEngineReachability = true;
    bool HasMoreGame = true;
    bool AreaSuccess = true;
    bool ShareSuccess = true;
    std::string TestUserId = "pelmo_sdk_test_user_id";
    AreaData Area = DefaultAreaData();
    bool HasCustomerService = true;
    bool CanRecord = true;
    bool CanShare = true;
    bool SupportShortcut = true;
    std::vector<MPushContent> MPushItems = {
        {"互推广告-测试1", "icon_1", 1001},
        {"互推广告-测试2", "icon_2", 1002},
        {"互推广告-测试3", "icon_3", 1003},
    };
    std::string TavikApiUserName;

    void ResetAreaData() { Area = DefaultAreaData(); }
    // "test_dev_" + the device identifier + "_" + the UTC time as
    // "yyyyMMddHHmmssss", made once when empty.
    const std::string& GetTavikApiUserName();

    void PingCloudArchiveServer() {}
    void ClearCloudArchiveServer() {}
    void ShowMessage(const std::string&) {}

    static AreaData DefaultAreaData() {
        return AreaData{"海外", "", "", "", "", "", "", "127.0.0.1", "success", 200};
    }
};

} // namespace Pelmo
