/*
 * Decides which song order the catalogue uses at start-up and records how that choice was made.
 * GetConfig stamps the start time and sends the request, and its answer reaches ParseRemoteStr.
 * That method either passes a valid order to Accept or falls back to GetDefOrder. Both of these
 * set the list names, update the overlay and analytics, hand the order to MusicCenter and finish
 * with SetEndTime.
 */
#include "songs/RemoteConfig.h"

#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/prefs/SecurePrefs.h"
#include "foundation/ConfigCenter.h"
#include "foundation/tables/TableHelper.h"
#include "foundation/ShowFPS.h"
#include "sdk/PelmoSdk.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"
#include "songs/MusicInfoExtension.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {
// Empty means DefaultRequest is used; GetConfig tests it at each request.
RemoteConfig::Requester requester;

// Its initialiser registers the shutdown hook, which drops the requester and whatever it has
// captured when the engine stops.
const bool kResetRegistered = [] {
    engine::Engine::OnShutdown([] { requester = nullptr; });
    return true;
}();


// The first two characters (UTF-8 aware), or the whole text when shorter.
std::string Head2(const std::string& s) {
    std::size_t pos = 0;
    for (int n = 0; n < 2 && pos < s.size(); ++n) {
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
    }
    return s.substr(0, pos);
}

// Counts characters by skipping UTF-8 continuation bytes, so a lone three-byte character counts as
// 1 and is too short to hold a label.
std::size_t CharCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool HasRegionRow(const std::string& label) {
    const auto& tables = TableHelper::AllTables();
    return tables.AAKey && tables.AAKey->Has("name", label);
}

// Callers check HasRegionRow first.
std::string DefOrderOf(const std::string& label) {
    return TableHelper::AllTables().FindTableAAKeyByName(label).DefOrder;
}

void DefaultRequest(std::function<void(const std::string&)> complete, float timeOut) {
    PelmoSdk::RequestRemoteConfig(std::move(complete), timeOut);
}
} // namespace

void RemoteConfig::SetRequester(Requester r) { requester = std::move(r); }

void RemoteConfig::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void RemoteConfig::GetConfig() {
    // Stamped before the request goes out, because a requester may answer inside the call and
    // SetEndTime then already needs it.
    loadTime = engine::Time::realtimeSinceStartup();
    engine::Ref<RemoteConfig> self(this);
    // Exactly one order per request, even if the answer came twice.
    auto answered = std::make_shared<bool>(false);
    // The requester and the guard hold copies of this callback, and the shared flag lets only the
    // first answer through. With the present constants the guard fires after 3 + 1 = 4 real
    // seconds; if an answer has come by then, it does nothing.
    auto complete = [self, answered](const std::string& text) {
        if (*answered) return;
        *answered = true;
        if (RemoteConfig* rc = self.get()) rc->ParseRemoteStr(text);
    };
    // The SDK answers within its time-out; should a requester ever fail to,
    // this guard answers "" shortly after, so start-up never waits for good.
    engine::Scheduler::Delay(Id(), [complete] { complete(""); }, kTimeOut + kGuardMargin, engine::Clock::Real);
    try {
        if (requester)
            requester(complete, kTimeOut);
        else
            DefaultRequest(complete, kTimeOut);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("remote configuration request failed: ") + e.what());
        // Applies the default order now instead of leaving it to the guard. If the requester
        // answered before it threw, this call has no effect.
        complete("");
    }
}

void RemoteConfig::ParseRemoteStr(const std::string& text) {
    try {
        if (MusicInfoExtension::IsBlank(text)) {
            GetDefOrder();
            return;
        }
        // Set before parsing, so text that later proves unusable still counts as remote, and
        // GetDefOrder then names its list "firebase_".
        has_remote = true;
        std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(text);
        if (!parsed || !parsed->is_object()) {
            engine::Log::Warning("remote configuration is not a JSON object; using the default order");
            GetDefOrder();
            return;
        }
        const nlohmann::json& doc = *parsed;
        auto it = doc.find(kOrderMember);
        if (it == doc.end() || !it->is_string()) {
            GetDefOrder();
            return;
        }
        const std::string order = it->get<std::string>();
        if (CharCount(order) < 2) {
            engine::Log::Warning("remote song order \"" + engine::JsonReader::CutText(order) +
                                 "\" has no region label; using the default order");
            GetDefOrder();
            return;
        }
        const std::string label = Head2(order);
        const std::string saved = engine::SecurePrefs::GetString("AALable", "");
        // A blank saved label accepts any region. Otherwise the labels must be equal, except that
        // a saved "US" also takes "EN", since EN orders are filed under US. With "US" saved,
        // "EN12" passes and gives region "US", while "DE12" falls back to the default order.
        const bool matches = MusicInfoExtension::IsBlank(saved) || saved == label || (saved == "US" && label == "EN");
        const std::string region = label == "EN" ? "US" : label;
        if (!matches) {
            GetDefOrder();
            return;
        }
        if (!HasRegionRow(region)) {
            engine::Log::Warning("remote song order for unknown region \"" + region + "\"; using the default order");
            GetDefOrder();
            return;
        }
        // The order goes on with its own label: "EN12" reaches the catalogue unchanged, and only
        // the region is rewritten to "US".
        Accept(order, region);
    } catch (const std::exception& e) {
        // Whatever went wrong, the catalogue must still get an order.
        engine::Log::Error(std::string("remote song order failed: ") + e.what());
        GetDefOrder();
    }
}

void RemoteConfig::Accept(const std::string& order, const std::string& region) {
    ConfigCenter* config = ConfigCenter::Instance();
    if (config) config->AALable = region;
    // Saved because the next ParseRemoteStr compares the remote label with this value.
    engine::SecurePrefs::SetString("AALable", region);
    listName = "qbtr_list_" + region;
    if (auto* overlay = ShowFPS::Instance()) overlay->SetUseOrder(listName);
    if (MusicCenter* mc = MusicCenter::Instance()) mc->ChangeOderAndPathStr(order);
    listName2 = region + "_" + order;
    // The two analytics schemas take different properties: 1 sends listName2, which includes the
    // order, and 0 sends listName. Other values send nothing.
    if (VeskAdsManager::dotType == 1)
        VeskAdsManager::SetUserProperty({"rc_musiclist", listName2});
    else if (VeskAdsManager::dotType == 0)
        VeskAdsManager::SetUserProperty({"rc_musiclist_v133", listName});
    SetEndTime();
}

void RemoteConfig::GetDefOrder() {
    std::string defOrder;
    std::string region = "US";
    // An exception here is logged and the method carries on with the region and order it has so
    // far, so the catalogue and the end time are still updated.
    try {
        ConfigCenter* config = ConfigCenter::Instance();
        if (config) {
            config->GetCountryID();
            region = config->AALable;
            // A label without a row of its own (a hand-set region) plays the
            // US list rather than none.
            if (!HasRegionRow(region)) {
                engine::Log::Warning("region \"" + region + "\" has no default song order; using US");
                region = "US";
                // Corrects the label in memory only; unlike Accept, this method does not itself
                // write the saved preference.
                config->AALable = region;
            }
        }
        // Checked again because US may lack a row too, or the table may be absent. The order then
        // stays empty and is still handed on.
        if (HasRegionRow(region)) defOrder = DefOrderOf(region);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("default song order unavailable: ") + e.what());
    }
    listName = "qbtr_list_default" + region;
    if (auto* overlay = ShowFPS::Instance()) overlay->SetUseOrder(listName);
    if (VeskAdsManager::dotType == 1) {
        const ConfigCenter* config = ConfigCenter::Instance();
        const std::string real = config ? config->realCountryID : std::string();
        // For region "DE" with default order "DE3", the name is "firebase_DE3" after a remote
        // text, "defaultDEDE3" when the real country is also "DE", and "defaultDE3" otherwise.
        if (has_remote)
            listName2 = "firebase_" + defOrder;
        else if (real == region)
            listName2 = "default" + region + defOrder;
        else
            listName2 = "default" + defOrder;
        VeskAdsManager::SetUserProperty({"rc_musiclist", listName2});
    } else if (VeskAdsManager::dotType == 0) {
        VeskAdsManager::SetUserProperty({"rc_musiclist_v133", listName});
    }
    if (MusicCenter* mc = MusicCenter::Instance()) mc->ChangeOderAndPathStr(defOrder);
    SetEndTime();
}

void RemoteConfig::SetEndTime() {
    // Runs last on both paths, so the time covers applying the order as well as waiting for the
    // answer. If ParseRemoteStr is called without GetConfig, loadTime is still 0 and the result is
    // the time since start-up.
    endTime = engine::Time::realtimeSinceStartup() - loadTime;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", endTime);
    if (auto* overlay = ShowFPS::Instance()) overlay->SetRemoteTime(text);
}
