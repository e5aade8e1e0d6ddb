// The game has two kinds of day. The UTC day turns at midnight and drives the daily reset, the shop and the privileges.
// The service day turns at 10:00 UTC and drives the attendance, the monthly rewards and the shield dungeon.
#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace game::Calendar {

inline constexpr int64_t kSecondsPerHour = 3'600;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr int64_t BOUNDARY_OFFSET_SEC = 10 * kSecondsPerHour;
/// As a stored day number: never.
inline constexpr int64_t kNoDay = -1;

/// The game clock, in Unix seconds.
int64_t Now();

constexpr int64_t UtcDay(int64_t unixSec) {
    return unixSec / kSecondsPerDay;
}
constexpr int64_t ServiceDay(int64_t unixSec) {
    return UtcDay(unixSec - BOUNDARY_OFFSET_SEC);
}
inline int64_t UtcToday() {
    return UtcDay(Now());
}
inline int64_t ServiceToday() {
    return ServiceDay(Now());
}
/// Whether a stored moment lies on today's UTC day. A stored 0 means never.
inline bool IsUtcToday(int64_t unixSec) {
    return unixSec != 0 && UtcDay(unixSec) == UtcToday();
}

base::DayOfWeek WeekdayOf(int64_t unixSec);
/// The first 00:00 UTC of that weekday after the day of `unixSec`.
int64_t NextStartOf(base::DayOfWeek weekday, int64_t unixSec);
/// The first 00:00 UTC of a month's first day after the day of `unixSec`.
int64_t NextMonthStart(int64_t unixSec);

}  // namespace game::Calendar
