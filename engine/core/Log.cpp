/*
 * Fans each log entry out to registered callbacks, which live in a map guarded by one mutex. The
 * level shortcuts go through Write, which copies the map under the lock and then calls the sinks
 * in ascending handle order. LogCapture adds itself as such a sink when built, removes itself when
 * destroyed, and answers its queries by scanning the entries it gathered.
 */
#include "engine/core/Log.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
// Function-local statics are built on first use, so a log call from another file's static
// initializer still finds a working mutex and map.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
std::map<int, Log::Sink>& Sinks() {
    static std::map<int, Log::Sink> sinks;
    return sinks;
}
int nextHandle = 1;
} // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    // Copy the sinks so that a sink may add or remove sinks while it runs.
    std::map<int, Sink> sinks;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sinks = Sinks();
    }
    LogEntry entry{level, text};
    // The lock is released by now because std::mutex is not recursive: a sink calling AddSink
    // under it would deadlock. A sink removed during this loop still gets this entry from the
    // copy.
    for (auto& [handle, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    int handle = nextHandle++;
    Sinks()[handle] = std::move(sink);
    return handle;
}

void Log::RemoveSink(int handle) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sinks().erase(handle);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

LogCapture::LogCapture() {
    handle_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(handle_); }

bool LogCapture::Contains(const std::string& part) const {
    for (auto& e : entries_)
        if (e.text.find(part) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, const std::string& part) const {
    for (auto& e : entries_)
        if (e.level == level && e.text.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

} // namespace engine
