#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Every per-frame step, callback and continuation runs through here: a faulty
// object logs its failure instead of ending the process.
template <typename F>
bool SafeCall(const char* where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + where + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in ") + where);
    }
    return false;
}

} // namespace engine
