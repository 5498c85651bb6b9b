#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine log. Game code writes here only; the app decides where it goes
// (standard error for headless runs) and tests capture it.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);

    static const char* LevelName(LogLevel level);
};

// Collects every log line while it lives; used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(const std::string& part) const;
    bool Contains(LogLevel level, const std::string& part) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int handle_;
};

} // namespace engine
