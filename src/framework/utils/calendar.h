// The calendar arithmetic that the daily, weekly and monthly resets rest on. Unix times are whole seconds.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/date_time.h"

namespace framework {

namespace KivEx {

/// Whole days since 1970, whatever the date's kind: the number by which the save remembers a day.
int64_t ToDays(base::DateTime dateTime);
/// In UTC.
base::DateTime ToDate(int64_t unixTime);
base::DateTime ToLocalDate(int64_t unixTime);
/// A date that is not marked as UTC is taken as local time.
int64_t ToUnixTimestamp(base::DateTime date);
base::DateTime UnixZeroToDate();
base::TimeSpan Clamp(base::TimeSpan value, base::TimeSpan min, base::TimeSpan max);
/// Compares calendar dates: 23:59 and the next minute are a day apart.
bool HasDatePassed(base::DateTime oldDate, base::DateTime newDate, int dayCount = 1);
/// Midnight of the first such weekday strictly after the date's own day.
base::DateTime NextWeekday(base::DateTime date, base::DayOfWeek weekday);
bool IsPastNextWeek(base::DateTime date1, base::DateTime date2,
                    base::DayOfWeek resetDayOfWeek = base::DayOfWeek::Monday);

}  // namespace KivEx

namespace Utils {

using KivEx::ToLocalDate;
base::DateTime ToLocalDateMilliseconds(int64_t unixTime);
base::DateTime ToUtcDate(int64_t unixTime);
/// True when `originTime` falls on a later calendar day than `compareTime`.
bool AfterDay(base::DateTime originTime, base::DateTime compareTime);
/// A text that is no date is logged, and gives the earliest date.
base::DateTime ConvertStringToDateTime(std::string_view dateString);

}  // namespace Utils

namespace CommonExtension {

/// Whole seconds since 1970, whatever the date's kind.
int64_t TotalSeconds(base::DateTime dateTime);

}  // namespace CommonExtension

}  // namespace framework
