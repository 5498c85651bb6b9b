#pragma once
#include <string>

// The analytics of a loading scene, in the schema in use: the older schema
// sends `event`, the other `event` + "_v2" with its own values.
class LoadingReport {
public:
    explicit LoadingReport(std::string event) : event_(std::move(event)) {}

    // The scene is shown: ("ue", "view_show", show) and "首帧", or "fast".
    void Begin(const std::string& show) const;
    // A "view_state" value for each schema.
    void State(const std::string& olderValue, const std::string& v2Value) const;
    // "尾帧" or "end", and the loading time since `startTime`.
    void End(float startTime) const;

    // Seconds cut to one decimal: 2.38 s reads 2.3.
    static float LoadingTime(float seconds);

private:
    std::string event_;
};
