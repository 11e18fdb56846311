/*
 * Converts between a count of seconds and calendar fields with plain calendar arithmetic that
 * knows no time zone. The zone's offset enters at one point, where the system clock is read, so
 * the seconds handed on already count local time.
 */
#include "platform/core/Calendar.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace coil {

namespace chrono = std::chrono;

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const chrono::sys_seconds moment{chrono::seconds(seconds)};
    // Rounds down rather than toward zero, which keeps the time of day positive before 1970: -1
    // becomes 1969-12-31 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::optional<std::int64_t> DateTime::ToSeconds() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The range check lets day 31 through for every month; this turns away dates such as 30
    // February.
    if (!date.ok()) return std::nullopt;
    const chrono::seconds midnight = chrono::sys_days(date).time_since_epoch();
    return midnight.count() + (hour * 60 + minute) * 60 + second;
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::int64_t Calendar::SystemClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC, so two hours ahead adds 7200.
    return now + local.tm_gmtoff;
}

}  // namespace coil
