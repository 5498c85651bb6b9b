#include "sdk/PelmoSdk.h"

#include <atomic>
#include <memory>

#include "engine/core/Log.h"

PelmoSdk* PelmoSdk::Instance() {
    static std::atomic<PelmoSdk*> instance{nullptr};
    static std::mutex lock;
    static std::unique_ptr<PelmoSdk> owned;
    PelmoSdk* p = instance.load(std::memory_order_acquire);
    if (!p) {
        std::lock_guard<std::mutex> guard(lock);
        p = instance.load(std::memory_order_relaxed);
        if (!p) {
            owned = std::make_unique<PelmoSdk>();
            p = owned.get();
            instance.store(p, std::memory_order_release);
            engine::Log::Info("##pelmo sdk: created");
        }
    }
    return p;
}
