/*
 * Holds headless frames to real time while network requests are in flight.
 */
#include "app/HeadlessPace.h"

#include <thread>

#include "engine/net/Http.h"

HeadlessPace::HeadlessPace(double frameSeconds)
    : frame_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(frameSeconds))),
      last_(std::chrono::steady_clock::now()) {}

void HeadlessPace::AfterFrame() {
    auto now = std::chrono::steady_clock::now();
    if (engine::Http::InFlight() > 0 && now < last_ + frame_) {
        std::this_thread::sleep_until(last_ + frame_);
        // Counts from the deadline, not the wake-up: with 20 ms frames, waking at 23 still puts
        // the next deadline at 40.
        now = last_ + frame_;
    }
    last_ = now;
}
