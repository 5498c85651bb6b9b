#pragma once
#include <memory>
#include <mutex>

// Base of plain (non-component) singletons, created on first use.
template <typename T>
class Singleton {
public:
    static T* Instance() {
        static std::once_flag once;
        static std::unique_ptr<T> instance;
        std::call_once(once, [] { instance = std::make_unique<T>(); });
        return instance.get();
    }
};
