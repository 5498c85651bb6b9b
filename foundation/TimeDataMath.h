#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

// Counts the days since the hall was last opened. The saved date is local
// wall-clock time, kept under "login_old" as "YYYY-MM-DDTHH:MM:SS".
class TimeDataMath {
public:
    using LocalTime = std::chrono::local_time<std::chrono::seconds>;

    // The values of the last SubDays call.
    static LocalTime pauseT;        // the saved date
    static LocalTime resumeT;       // now
    static std::chrono::seconds ts1; // pauseT since MinDate
    static std::chrono::seconds ts2; // resumeT since MinDate
    static std::chrono::seconds tsSub;

    // Whole days between the saved date (MinDate when none is saved) and now;
    // saves now for the next call.
    static int SubDays();

    // The clock SubDays reads; tests set their own. Null restores the local
    // wall clock. Reset on engine shutdown.
    static void SetClock(std::function<LocalTime()> clock);
    static LocalTime Now();

    // 0001-01-01T00:00:00, the answer for "never".
    static LocalTime MinDate();

    static std::string FormatDate(LocalTime t);
    // Nothing for text that is not a valid date of that form.
    static std::optional<LocalTime> ParseDate(const std::string& text);
};
