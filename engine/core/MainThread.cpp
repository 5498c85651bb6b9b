/*
 * Hands closures from any thread to whichever thread calls Drain, through one mutex-guarded queue
 * run in posting order.
 */
#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>

#include "engine/core/SafeCall.h"

namespace engine {
namespace {
std::mutex queueMutex;
std::deque<std::function<void()>> queue;
} // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back(std::move(fn));
}

int MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // Swapping empties the shared queue in one step, so the closures run unlocked and may call
        // Post themselves. What they post waits for the next Drain.
        batch.swap(queue);
    }
    for (auto& fn : batch) SafeCall("main-thread continuation", fn);
    return static_cast<int>(batch.size());
}

bool MainThread::HasPending() {
    std::lock_guard<std::mutex> lock(queueMutex);
    return !queue.empty();
}

void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.clear();
}

} // namespace engine
