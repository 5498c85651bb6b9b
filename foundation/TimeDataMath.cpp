/*
 * Measures the time between two hall openings and keeps the date of the latest one in SecurePrefs.
 * SubDays reads the saved text through ParseDate, takes the present from Now, leaves its working
 * values in the static fields and writes the new date back with FormatDate. Now asks the
 * replaceable clock first and falls back to the system's local time.
 */
#include "foundation/TimeDataMath.h"

#include <cstdio>
#include <ctime>

#include "engine/core/ShutdownHook.h"
#include "engine/core/Log.h"
#include "engine/prefs/SecurePrefs.h"

using namespace std::chrono;

// Until SubDays runs, a default time point means 1970-01-01, not MinDate.
TimeDataMath::LocalTime TimeDataMath::pauseT{};
TimeDataMath::LocalTime TimeDataMath::resumeT{};
seconds TimeDataMath::ts1{};
seconds TimeDataMath::ts2{};
seconds TimeDataMath::tsSub{};

namespace {
const char* const kLoginKey = "login_old";

// Created on first use, so it works whatever the order of static initialisation. The shutdown hook
// is registered once, along with it, and also clears the static fields.
std::function<TimeDataMath::LocalTime()>& ClockHook() {
    static std::function<TimeDataMath::LocalTime()> hook;
    static const engine::ShutdownHook reset([] {
        TimeDataMath::SetClock(nullptr);
        TimeDataMath::pauseT = TimeDataMath::resumeT = {};
        TimeDataMath::ts1 = TimeDataMath::ts2 = TimeDataMath::tsSub = {};
    });
    return hook;
}

TimeDataMath::LocalTime SystemNow() {
    std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    const year_month_day date{year(tm.tm_year + 1900), month(static_cast<unsigned>(tm.tm_mon + 1)),
                              day(static_cast<unsigned>(tm.tm_mday))};
    return local_days(date) + hours(tm.tm_hour) + minutes(tm.tm_min) + seconds(tm.tm_sec);
}
} // namespace

void TimeDataMath::SetClock(std::function<LocalTime()> clock) { ClockHook() = std::move(clock); }

TimeDataMath::LocalTime TimeDataMath::Now() {
    auto& hook = ClockHook();
    return hook ? hook() : SystemNow();
}

TimeDataMath::LocalTime TimeDataMath::MinDate() { return local_days(year(1) / January / 1) + seconds(0); }

std::string TimeDataMath::FormatDate(LocalTime t) {
    // floor rounds down even before 1970, where a truncating cast would give the following day and
    // a negative time of day.
    const local_days dayStart = floor<days>(t);
    const year_month_day date(dayStart);
    const hh_mm_ss<seconds> time(t - dayStart);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<TimeDataMath::LocalTime> TimeDataMath::ParseDate(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    if (text.size() != 19) return std::nullopt;
    // %n stores the characters consumed without adding to the count of 6; used must equal 19 so
    // that short fields cannot leave trailing text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        used != 19)
        return std::nullopt;
    // %2d also accepts a sign, so negatives are rejected before the casts to unsigned. Days such
    // as 31 April are left to date.ok().
    if (mo < 1 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!date.ok() || y < 1) return std::nullopt;
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

int TimeDataMath::SubDays() {
    const std::string saved = engine::SecurePrefs::GetString(kLoginKey, "");
    std::optional<LocalTime> parsed = saved.empty() ? std::nullopt : ParseDate(saved);
    if (!saved.empty() && !parsed) engine::Log::Warning("login_old is not a date: " + saved);
    pauseT = parsed.value_or(MinDate());
    resumeT = Now();
    ts1 = pauseT - MinDate();
    ts2 = resumeT - MinDate();
    // The absolute value keeps the count positive when the clock has been set back since the last
    // call.
    tsSub = abs(ts2 - ts1);
    engine::SecurePrefs::SetString(kLoginKey, FormatDate(resumeT));
    // Counts full 24-hour spans, not calendar days: 23:00 to 01:00 the next morning gives 0, and
    // 49 hours give 2.
    return static_cast<int>(tsSub.count() / 86400);
}
