#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/BlockRule.h"
#include "foundation/MonoSingleton.h"
#include "foundation/OwnedCallbacks.h"

// The player's saved settings, the region label of the local content pack,
// the difficulty presets and run-wide switches for weak devices.
class ConfigCenter : public MonoSingleton<ConfigCenter> {
public:
    ConfigCenter();
    bool WantsFrameSteps() const override { return false; }

    bool isNewOpenApp = false;
    std::string country_ID;
    float alignment_offset = 0;
    float rl_speed_offset = 0;
    bool isVibration = false, isEffict = false, isHitEffict = false, isScreenVibration = false;
    std::string userLanguage;
    bool isLowHm = false;
    int targetFPS = 60;
    BlockRule easyRule, hardRule, superHardRule;
    BlockRule Rule0, Rule1, Rule2, Rule3, Rule4;
    std::map<NanduEnum, float> AbsLine;
    int MoveBlockNumConfigs[3][2] = {{0, 0}, {4, 8}, {4, 8}};
    bool HasLineMoveBlock[3] = {false, false, true};
    BlockStyle BlockStyles[3][4];
    std::array<BlockStyle, 2> blockStyles1{};
    std::array<BlockStyle, 2> blockStyles2{};
    int CreateLongBangMaxIdx = 4;
    int aaIDkey = 1;
    std::string AALable;
    bool hasAA = true;
    std::string realCountryID;
    int LongCount = 2;
    int play_num = 0;
    bool isNewPlayer = false;
    int nowMapID = 2;
    bool lowFpsUser = false;
    // Blocks switch to light effects when the device is downgraded; a
    // block's callback goes with it.
    OwnedCallbacks blockEffLow;
    int hasHap = -1;

    void Init();

    int Play_num();
    void SetPlay_num(int value);
    bool IsNewPlayer();
    void SetIsNewPlayer(bool value);
    bool IsVibration();
    void SetIsVibration(bool value);
    bool IsScreenVibration();
    void SetIsScreenVibration(bool value);
    bool IsEffict();
    void SetIsEffict(bool value);
    bool IsHitEffict();
    void SetIsHitEffict(bool value);
    bool LowFpsUser() const { return lowFpsUser; }
    void SetLowFpsUser(bool value);
    float Alignment_offset();
    void SetAlignment_offset(float value);
    float Rl_speed_offset();
    void SetRl_speed_offset(float value);
    std::string GetUserLanguage();
    void SetUserLanguage(const std::string& language);
    const std::string& UserLanguage() const { return userLanguage; }
    void SetUserLanguageField(const std::string& language) { userLanguage = language; }
    int TargetFPS() const { return 60; }
    bool HasHap();

    // The region probe: finds the first region whose local content pack
    // exists and remembers the outcome for later starts.
    void GetAALable(std::function<void()> success);
    // The region label for the remote song order.
    void GetCountryID();

    // How the probe asks the asset catalogue whether a text asset exists; the
    // answer must arrive later, on the main thread. Tests replace it.
    using AssetProbe = std::function<void(const std::string& key, std::function<void(bool found)> done)>;
    static void SetAssetProbe(AssetProbe probe);

private:
    void ProbeNext(std::function<void()> success);
    static bool GetBool(const std::string& key, bool def);
    static void SetBool(const std::string& key, bool value);
};
