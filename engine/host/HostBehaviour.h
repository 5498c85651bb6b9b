#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// How the stand-in host and the native SDK behind it answer, read from
// "host.json" in the config folder. Every member is optional there:
//
//   "videoFill": "ready" | "never" | N   a number: not ready for the first N
//   "intersFill": the same                 polls, ready from then on (counted
//                                          again after every show)
//   "videoReward": true                    the outcome of a shown video
//   "videoSeconds": 0.5, "intersSeconds": 0.5   how long the placeholder shows
//   "replyDelayFrames": 1, "replyDelaySeconds": 0   before any reply arrives
//   "remoteConfig": "{...}" | {...} | null  the text (an object is written out),
//                                          or null for no answer at all
//   "remoteConfigFile": "rc.json"          a file holding it (relative to the
//                                          config folder); wins over the text
//   "networkType": "WIFI" | null           default: from the device's reachability
//   "country": "us" | null                 default: the locale's country
//   "supportExit": false
struct HostBehaviour {
    struct Fill {
        enum class Mode { Ready, Never, AfterPolls };
        Mode mode = Mode::Ready;
        int polls = 0;
        // Whether an advert is ready once `pollsSoFar` polls have been answered.
        bool ReadyAfter(int pollsSoFar) const {
            return mode == Mode::Ready || (mode == Mode::AfterPolls && pollsSoFar >= polls);
        }
    };
    enum class RemoteConfigSource { Text, File, None };

    Fill videoFill;
    bool videoReward = true;
    double videoSeconds = 0.5;
    Fill intersFill;
    double intersSeconds = 0.5;

    int replyDelayFrames = 1;
    double replyDelaySeconds = 0;

    RemoteConfigSource remoteConfigSource = RemoteConfigSource::Text;
    std::string remoteConfigText = "{}";
    std::string remoteConfigFile;

    bool networkTypeFromDevice = true;
    std::optional<std::string> networkType;
    bool countryFromDevice = true;
    std::optional<std::string> country;

    bool supportExit = false;

    // Members of a wrong kind keep their default; each is named in `problems`.
    static HostBehaviour FromJson(const nlohmann::json& settings, std::vector<std::string>& problems);
    // The defaults when the file is missing; a warning when it is not a JSON
    // object or a member is of the wrong kind.
    static HostBehaviour Load(const std::string& path);
};

} // namespace engine
