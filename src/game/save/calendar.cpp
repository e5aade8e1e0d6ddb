/*
 * Reads the game clock and works out weekdays and the starts of weekdays and months through the
 * framework's dates, for callers that hold Unix seconds.
 */
#include "game/save/calendar.h"

#include "framework/module/time_system.h"
#include "framework/utils/calendar.h"

namespace game {

namespace Calendar {

int64_t Now() {
    return framework::TimeSystem::Inst()->CurrentUnixTimestamp();
}

base::DayOfWeek WeekdayOf(int64_t unixSec) {
    return framework::KivEx::ToDate(unixSec).DayOfWeek();
}

int64_t NextStartOf(base::DayOfWeek weekday, int64_t unixSec) {
    return framework::KivEx::NextWeekday(framework::KivEx::ToDate(unixSec), weekday).ToUnixSeconds();
}

int64_t NextMonthStart(int64_t unixSec) {
    const base::DateTime date = framework::KivEx::ToDate(unixSec);
    // Going back to day 1 before adding the month makes 31 January lead to 1 February.
    return base::DateTime(date.Year(), date.Month(), 1).AddMonths(1).ToUnixSeconds();
}

}  // namespace Calendar

}  // namespace game
