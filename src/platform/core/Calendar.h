#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Current.h"

namespace coil {

// A local date and time, to the second.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime FromSeconds(std::int64_t seconds);
    // Seconds since 1970-01-01 00:00:00, counting the local clock as if it were UTC. Empty when the
    // fields are not a date between the years 1 and 9999.
    std::optional<std::int64_t> ToSeconds() const;
    // As "2024-03-07T09:05:00".
    std::string ToText() const;
};

// The device's wall clock. The player can set it, so it may jump either way.
class Calendar : public Current<Calendar> {
public:
    // Gives local seconds, as `DateTime::ToSeconds` counts them.
    using Clock = std::function<std::int64_t()>;

    explicit Calendar(Clock clock) : clock(std::move(clock)) {}

    static std::int64_t NowSeconds() { return Instance().clock(); }
    static DateTime Now() { return DateTime::FromSeconds(NowSeconds()); }

    static std::int64_t SystemClock();

private:
    Clock clock;
};

}  // namespace coil
