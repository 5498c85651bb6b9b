/*
 * Holds the player's settings, the layout presets and the chosen content label. Setting getters
 * such as IsVibration re-read the stored value into their field, setters write both, and Init
 * loads several of them up front. GetAALable has ProbeNext walk the AAKey rows from aaIDkey, one
 * probe at a time, until one is found or the next id is absent; a stored flag lets later calls
 * skip the walk. GetCountryID instead derives the label from the device's country when none is
 * saved.
 */
#include "foundation/ConfigCenter.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ShutdownHook.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "foundation/AddressableHelper.h"
#include "foundation/TextBlank.h"
#include "foundation/tables/TableHelper.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {
// A probe set by a test must not outlive its engine run.
ConfigCenter::AssetProbe& AssetProbeHook() {
    // Both statics are built on first use, so a single hook is registered however often the probe
    // is read or set.
    static ConfigCenter::AssetProbe probe;
    static const engine::ShutdownHook hook([] { AssetProbeHook() = nullptr; });
    return probe;
}
} // namespace

// The numbers follow the order of BlockRule's constructor, not of its fields: easyRule has maxLine
// 10, light and heavy bomb limits of 2, boomCount 20, and only then small 0.4.
ConfigCenter::ConfigCenter()
    : easyRule("easy", 10, 2, 2, 20, 0.4f, 0.7f, 2.0f, 2.0f, 0.1f, 0.01f, 0.25f, 0.75f, 0.12f),
      hardRule("hard", 8, 3, 3, 40, 0.28f, 0.6f, 2.0f, 2.0f, 0.25f, 0.0f, 0.4f, 0.6f, 0.18f),
      superHardRule("superhard", 6, 4, 3, 80, 0.2f, 0.5f, 2.0f, 2.0f, 0.4f, 0.0f, 0.6f, 0.4f, 0.24f),
      Rule0("rule0", 10, 2, 1, 5, 0.4f, 0.7f, 1.1f, 1.1f, 0.1f, 0.01f, 0.25f, 0.75f, 0.0f),
      Rule1("rule1", 10, 2, 1, 5, 0.4f, 0.7f, 1.1f, 1.1f, 0.1f, 0.01f, 0.25f, 0.75f, 0.0f),
      Rule2("rule2", 10, 2, 1, 5, 0.4f, 0.7f, 1.1f, 1.1f, 0.1f, 0.01f, 0.25f, 0.75f, 0.0f),
      Rule3("rule3", 9, 2, 2, 20, 0.37f, 0.67f, 1.07f, 1.1f, 0.15f, 0.01f, 0.28f, 0.72f, 0.0f),
      Rule4("rule4", 8, 3, 2, 40, 0.34f, 0.64f, 1.04f, 1.1f, 0.2f, 0.01f, 0.31f, 0.69f, 0.0f) {
    AbsLine = {{NanduEnum::Easy, 0.3f}, {NanduEnum::Hard, 0.25f}, {NanduEnum::Superhard, 0.2f}, {NanduEnum::AbsLine, 0.1f}};
    using S = BlockStyle;
    const BlockStyle styles[3][4] = {{S::normal_boom, S::bucket_boom, S::blue_Block, S::blue_Block},
                                     {S::normal_boom, S::bucket_boom, S::blue_Block, S::purple_Block},
                                     {S::normal_boom, S::bucket_boom, S::blue_Block, S::purple_Block}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) BlockStyles[i][j] = styles[i][j];
}

// Only a stored 1 reads as true; another stored number gives false even when def is true.
bool ConfigCenter::GetBool(const std::string& key, bool def) { return engine::Prefs::GetInt(key, def ? 1 : 0) == 1; }
void ConfigCenter::SetBool(const std::string& key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

void ConfigCenter::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    alignment_offset = Alignment_offset();
    rl_speed_offset = Rl_speed_offset();
    isVibration = IsVibration();
    isScreenVibration = IsScreenVibration();
    isEffict = IsEffict();
    isHitEffict = IsHitEffict();
    isNewPlayer = IsNewPlayer();
}

// The larger of the stored and the in-memory count wins: 5 in memory and 3 stored gives 5.
// SetPlay_num can still lower the count, because it overwrites both.
int ConfigCenter::Play_num() {
    int stored = engine::SecurePrefs::GetInt("play_num", 0);
    if (stored > play_num) play_num = stored;
    return play_num;
}
void ConfigCenter::SetPlay_num(int value) {
    play_num = value;
    engine::SecurePrefs::SetInt("play_num", value);
}

bool ConfigCenter::IsNewPlayer() { return isNewPlayer = GetBool("isNewPlayer", true); }
void ConfigCenter::SetIsNewPlayer(bool value) {
    SetBool("isNewPlayer", value);
    isNewPlayer = value;
}

bool ConfigCenter::IsVibration() { return isVibration = GetBool("isVibration", true); }
void ConfigCenter::SetIsVibration(bool value) {
    isVibration = value;
    SetBool("isVibration", value);
}
bool ConfigCenter::IsScreenVibration() { return isScreenVibration = GetBool("isScreenVibration", true); }
void ConfigCenter::SetIsScreenVibration(bool value) {
    isScreenVibration = value;
    SetBool("isScreenVibration", value);
}
bool ConfigCenter::IsEffict() { return isEffict = GetBool("isEffict", true); }
void ConfigCenter::SetIsEffict(bool value) {
    isEffict = value;
    SetBool("isEffict", value);
}
bool ConfigCenter::IsHitEffict() { return isHitEffict = GetBool("isHitEffict", true); }
void ConfigCenter::SetIsHitEffict(bool value) {
    isHitEffict = value;
    SetBool("isHitEffict", value);
}

void ConfigCenter::SetLowFpsUser(bool value) {
    SetBool("lowfps", value);
    lowFpsUser = value;
}

// The calibration offsets keep what the player chose (default 0).
float ConfigCenter::Alignment_offset() { return alignment_offset = engine::SecurePrefs::GetFloat("alignment", 0.0f); }
void ConfigCenter::SetAlignment_offset(float value) {
    alignment_offset = value;
    engine::SecurePrefs::SetFloat("alignment", value);
}
float ConfigCenter::Rl_speed_offset() { return rl_speed_offset = engine::SecurePrefs::GetFloat("rlspeed", 0.0f); }
void ConfigCenter::SetRl_speed_offset(float value) {
    rl_speed_offset = value;
    engine::SecurePrefs::SetFloat("rlspeed", value);
}

std::string ConfigCenter::GetUserLanguage() { return userLanguage = engine::SecurePrefs::GetString("userLanguage", "NoSet"); }
void ConfigCenter::SetUserLanguage(const std::string& language) {
    engine::SecurePrefs::SetString("userLanguage", language);
    userLanguage = language;
}

bool ConfigCenter::HasHap() {
    // -1 means the device has not been asked yet; the answer is kept as 0 or 1 for later calls.
    if (hasHap == -1) hasHap = engine::Device::SupportsHaptics() ? 1 : 0;
    return hasHap == 1;
}

void ConfigCenter::SetAssetProbe(AssetProbe probe) { AssetProbeHook() = std::move(probe); }

// Runs success whether or not a label was found, so callers must look at hasAA to tell. It may run
// before this returns, or later when a probe has to finish first.
void ConfigCenter::GetAALable(std::function<void()> success) {
    std::string saved = engine::SecurePrefs::GetString("AALable", "");
    // This flag marks a finished walk. A saved label then means a row was found, and a blank one
    // means none was.
    if (GetBool("fenbao150", false)) {
        if (!IsBlankText(saved)) {
            AALable = saved;
            hasAA = true;
        } else {
            AALable = "US";
            hasAA = false;
        }
        if (success) success();
        return;
    }
    ProbeNext(std::move(success));
}

void ConfigCenter::ProbeNext(std::function<void()> success) {
    auto& tables = TableHelper::AllTables();
    // Sets the flag but saves no label, so a still blank AALable entry makes the next GetAALable
    // report "US" with hasAA false again.
    auto finishNotFound = [this, success] {
        SetBool("fenbao150", true);
        AALable = "US";
        hasAA = false;
        if (success) success();
    };
    // A missing row ends the probe as "not found" instead of failing.
    if (!tables.AAKey || !tables.AAKey->Has("id", aaIDkey)) {
        finishNotFound();
        return;
    }
    const auto& row = tables.FindTableAAKeyById(aaIDkey);
    // Copied because the callback can run after this function has returned.
    std::string name = row.Name;
    engine::Ref<ConfigCenter> self(this);
    auto done = [self, name, success, finishNotFound](bool found) {
        ConfigCenter* c = self.get();
        // If the component is gone by now, the walk ends and success is not called. This check
        // must come before finishNotFound, which holds a plain this.
        if (!c) return;
        if (found) {
            c->SetBool("fenbao150", true);
            c->AALable = name;
            engine::SecurePrefs::SetString("AALable", name);
            engine::Log::Info("HasAA遍历");
            c->hasAA = true;
            if (success) success();
            return;
        }
        // Must advance before GetAALable, which comes back to ProbeNext for the row at aaIDkey,
        // the flag being still unset. Ids have to be consecutive: with rows 1, 2 and 4, a failure
        // on 2 ends the walk without trying 4.
        c->aaIDkey += 1;
        if (TableHelper::AllTables().AAKey->Has("id", c->aaIDkey))
            c->GetAALable(success);
        else
            finishNotFound();
    };
    if (const auto& probe = AssetProbeHook()) {
        probe(row.UrlPath, done);
        return;
    }
    // The region's local content pack exists when its text asset loads.
    auto handle = Quillet::AddressableHelper::LoadAssetAsync<std::string>(row.UrlPath);
    handle.Then([done](const Quillet::AddressableHelper::Handle<std::string>& h) {
        // Read before the release, which drops the results and makes Succeeded false.
        bool found = h.Succeeded() && h.Result();
        // Release needs a non-const handle; copies share one load, so releasing this one releases
        // h too.
        auto copy = h;
        Quillet::AddressableHelper::Release(copy);
        done(found);
    });
}

// A saved label wins and leaves realCountryID untouched. A label derived here is not saved, so a
// later run works it out again.
void ConfigCenter::GetCountryID() {
    std::string saved = engine::SecurePrefs::GetString("AALable", "");
    if (!IsBlankText(saved)) {
        AALable = saved;
        return;
    }
    std::string code = engine::Device::Country();
    // The unsigned char parameter matters: toupper is undefined for negative char values other
    // than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    realCountryID = code;
    auto& tables = TableHelper::AllTables();
    // Only the label falls back: a device code "fr" without a row "FR" leaves realCountryID "FR"
    // and AALable "US".
    if (!tables.AAKey || !tables.AAKey->Has("name", code)) code = "US";
    AALable = code;
}
