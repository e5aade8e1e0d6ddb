/*
 * Converts between dates and Unix times and decides whether a daily or weekly boundary lies
 * between two dates. The day checks first cut both dates to midnight, so the time of day does not
 * count. The weekly check builds on NextWeekday.
 */
#include "framework/utils/calendar.h"

#include <algorithm>

#include "framework/utils/kiv.h"

namespace framework {

using base::DateTime;
using base::TimeSpan;

int64_t KivEx::ToDays(DateTime dateTime) {
    return (dateTime - DateTime::UnixEpoch()).Days();
}

DateTime KivEx::ToDate(int64_t unixTime) {
    return DateTime::FromUnixSeconds(unixTime);
}

DateTime KivEx::ToLocalDate(int64_t unixTime) {
    return ToDate(unixTime).ToLocalTime();
}

int64_t KivEx::ToUnixTimestamp(DateTime date) {
    if (date.Kind() != base::DateTimeKind::Utc) date = date.WithKind(base::DateTimeKind::Local).ToUniversalTime();
    return date.ToUnixSeconds();
}

DateTime KivEx::UnixZeroToDate() {
    return DateTime::UnixEpoch();
}

TimeSpan KivEx::Clamp(TimeSpan value, TimeSpan min, TimeSpan max) {
    // std::clamp is undefined for a reversed range, so that case is logged and the value comes
    // back unchanged.
    if (min <= max) return std::clamp(value, min, max);
    kiv::LogError("TimeSpan Clamp Error");
    return value;
}

bool KivEx::HasDatePassed(DateTime oldDate, DateTime newDate, int dayCount) {
    return (newDate.Date() - oldDate.Date()).Days() >= dayCount;
}

DateTime KivEx::NextWeekday(DateTime date, base::DayOfWeek weekday) {
    constexpr int kDaysPerWeek = 7;
    // Adding 7 keeps the remainder from going negative: Wednesday to Monday gives (-2 + 7) % 7 = 5
    // days. The same weekday gives 0, which the next line turns into a full week.
    const int days = (static_cast<int>(weekday) - static_cast<int>(date.DayOfWeek()) + kDaysPerWeek) % kDaysPerWeek;
    return date.Date().AddDays(days == 0 ? kDaysPerWeek : days);
}

bool KivEx::IsPastNextWeek(DateTime date1, DateTime date2, base::DayOfWeek resetDayOfWeek) {
    // The reset midnight itself counts as past. With a Monday reset and date1 on a Wednesday, this
    // turns true at 00:00 five days later.
    return date2 >= NextWeekday(date1, resetDayOfWeek);
}

DateTime Utils::ToLocalDateMilliseconds(int64_t unixTime) {
    return DateTime::FromUnixMilliseconds(unixTime).ToLocalTime();
}

DateTime Utils::ToUtcDate(int64_t unixTime) {
    return KivEx::ToDate(unixTime);
}

bool Utils::AfterDay(DateTime originTime, DateTime compareTime) {
    // The arguments swap places, because HasDatePassed takes the older date first.
    return KivEx::HasDatePassed(compareTime, originTime);
}

DateTime Utils::ConvertStringToDateTime(std::string_view dateString) {
    if (const auto date = DateTime::Parse(dateString)) return *date;
    kiv::LogError("Invalid format.");
    return DateTime::MinValue();
}

int64_t CommonExtension::TotalSeconds(DateTime dateTime) {
    return (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace framework
