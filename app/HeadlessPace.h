#pragma once
#include <chrono>

// Headless runs step game time at the fixed frame time as fast as the
// machine goes. While a network request is out, a frame instead lasts at
// least its step of real time: a limit counted in game time (a loading
// scene's wait for a download) then leaves the network its real seconds.
// Without requests the run keeps its full speed; the steps stay the same
// either way, so a run is as deterministic as before.
class HeadlessPace {
public:
    explicit HeadlessPace(double frameSeconds);
    // Call after each frame.
    void AfterFrame();

private:
    std::chrono::steady_clock::duration frame_;
    std::chrono::steady_clock::time_point last_;
};
