#pragma once
#include <functional>
#include <string>

#include "foundation/MonoSingleton.h"

// The remote song order: asks the publisher's remote configuration for the
// order of the player's region and hands it, or the region's default order
// from the AAKey table, to the catalogue. Every request ends in exactly one
// applied order, so start-up never waits on remote input.
class RemoteConfig : public MonoSingleton<RemoteConfig> {
public:
    // Keeps its object across scene loads (and nothing else).
    void Awake() override;
    bool WantsFrameSteps() const override { return false; }

    static constexpr const char* kOrderMember = "rc_musiclist_v133";
    static constexpr float kTimeOut = 3.0f;
    // How much longer than the time-out a request may stay unanswered before
    // the default order is applied anyway.
    static constexpr float kGuardMargin = 1.0f;

    std::string listName;  // "qbtr_list_" + label, or "qbtr_list_default" + label
    std::string listName2; // the same for the older analytics schema
    float loadTime = 0;    // real seconds since start-up at the request
    float endTime = 0;     // seconds the answer took
    bool has_remote = false;

    // Requests the configuration with a 3 s time-out; the answer goes to
    // ParseRemoteStr.
    void GetConfig();
    void GetRemoteConfig() { GetConfig(); }
    // Accepts the remote order when it is JSON with the order member, the
    // order has a region label, that label has an AAKey row and it matches
    // the saved label; otherwise the default order applies.
    void ParseRemoteStr(const std::string& text);
    void GetDefOrder();

    // How the configuration is asked for: complete is called once, with the
    // text or "" after the time-out. PelmoSdk::RequestRemoteConfig by
    // default; tests may replace it (null restores the default).
    using Requester = std::function<void(std::function<void(const std::string&)> complete, float timeOutSeconds)>;
    static void SetRequester(Requester requester);

private:
    void Accept(const std::string& order, const std::string& label);
    void SetEndTime();
};
