/*
 * Hands functions from other threads to the main thread through one queue guarded by a mutex; the
 * thread's identity is kept apart in an atomic.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/SafeCall.h"

namespace engine {
namespace {
std::mutex queueMutex;
std::deque<std::function<void()>> queue;
std::atomic<std::thread::id> mainThread{};
} // namespace

void MainThread::Adopt() { mainThread = std::this_thread::get_id(); }

bool MainThread::IsCurrent() {
    // The exchange claims the role if nobody holds it; otherwise it writes the holder's id into
    // none, which is then compared with this thread.
    std::thread::id none{};
    std::thread::id self = std::this_thread::get_id();
    return mainThread.compare_exchange_strong(none, self) || none == self;
}

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back(std::move(fn));
}

int MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // Functions run after the lock is released, so they can call Post; what they post waits
        // for the next Drain.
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
