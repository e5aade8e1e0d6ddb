/*
 * Does calendar arithmetic, parsing and formatting on 64-bit tick counts. Calendar fields become
 * ticks in TicksOf and are read back through CalendarDay, both by way of std::chrono's days since
 * 1970. A DateTime made from ticks or fields passes the range check in its constructor, and the
 * arithmetic relies on that. Parse reads text through DateScanner, and both ToString methods share
 * ExpandPattern. Time zones enter only through LocalOffsetTicks, which asks the system.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "base/strings.h"

namespace base {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01. The next constant counts to 10000-01-01, so kMaxTicks is the
// last tick of 9999-12-31.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kDaysBeforeYear10000 = 3'652'059;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr std::int64_t kMaxTicks = kDaysBeforeYear10000 * TimeSpan::kTicksPerDay - 1;
constexpr int kLastYear = 9'999;
constexpr std::size_t kFractionDigits = 7;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The date or duration is out of range.");
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // A date's ticks are never negative, so the division rounds down to the start of the day. Tick
    // 0 gives day -719,162, which is 0001-01-01.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: DaysInMonth throws for a month outside 1 to 12, so the month must be
    // tested before the day. A leap second, written as 60, is refused.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, DateTime::DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::int64_t unixDays = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    return kUnixEpochTicks + unixDays * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime FromUnixUnits(std::int64_t count, std::int64_t ticksPerUnit) {
    std::int64_t ticks = 0;
    // Catches a product that does not fit in 64 bits; AddTicks then refuses one that fits but
    // leaves the calendar.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) ThrowOutOfRange();
    return DateTime::UnixEpoch().AddTicks(ticks);
}

/// How far the machine's time zone is ahead of UTC at a moment.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks) {
    const std::time_t moment = (utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // If the system cannot convert the moment, local time is taken to equal UTC.
    return localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

std::string Padded(std::int64_t value, std::size_t width) {
    return fmt::format("{:0{}}", value, width);
}

std::string Fraction(std::int64_t ticks, std::size_t digits) {
    // Digits are cut, not rounded: 1,999,999 ticks with three digits give "199". More than seven
    // digits are never produced.
    return Padded(std::abs(ticks % TimeSpan::kTicksPerSecond), kFractionDigits).substr(0, digits);
}

std::string ZoneSuffix(DateTime date) {
    if (date.Kind() != DateTimeKind::Local) return date.Kind() == DateTimeKind::Utc ? "Z" : "";
    // Both dates are compared by ticks alone, so their difference is the zone's offset. The
    // pattern prints hours and minutes without a sign, which is why the sign is added separately.
    const TimeSpan offset = date - date.ToUniversalTime();
    return (offset < TimeSpan::Zero() ? "-" : "+") + offset.ToString("hh:mm");
}

/// Copies a pattern's literals and asks `expand(letter, count)` for the text of every run of one character.
std::string ExpandPattern(std::string_view pattern, const auto& expand) {
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t used = 0;
        if (first == '\\') {
            text += pattern.substr(1, 1);
            used = 2;
        } else if (first == '\'') {
            // A quote that is never closed makes the rest of the pattern literal.
            const std::size_t close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            used = close + 1;
        } else {
            used = std::min(pattern.find_first_not_of(first), pattern.size());
            text += expand(first, used);
        }
        // An unclosed quote or a backslash at the very end makes `used` one larger than what is
        // left, and remove_prefix must not go past the end.
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

/// Reads a date's text from left to right. A number that is not there reads as -1, which no date accepts.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    // Consumes one character if it belongs to the set and otherwise leaves the position alone, so
    // optional parts can be tried one after another.
    bool Accept(std::string_view anyOf) {
        if (AtEnd() || anyOf.find(_rest.front()) == std::string_view::npos) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Takes up to `maxDigits` digits and accepts fewer, so "2025-6-1" reads like "2025-06-01".
    int Number(std::size_t maxDigits) { return ParseInt(Digits(maxDigits)).value_or(-1); }
    int NumberAfter(std::string_view separators) { return Accept(separators) ? Number(2) : -1; }

    std::int64_t FractionTicks() {
        if (!Accept(".")) return 0;
        std::string digits(Digits(_rest.size()));
        // Fills up with zeros or cuts to seven digits, which makes the number a count of ticks:
        // ".5" becomes "5000000", half a second. There is thus a number to read even after a lone
        // dot.
        digits.resize(kFractionDigits, '0');
        return *ParseInt(digits);
    }

    /// "Z", "+09:00", "-0330" or "+09".
    std::optional<TimeSpan> ZoneOffset() {
        Accept(" ");
        if (Accept("Zz")) return TimeSpan::Zero();
        // The sign is noted before NumberAfter consumes it, because the hours of "-00:30" are zero
        // and could not carry it.
        const bool isBehind = _rest.starts_with('-');
        const int hours = NumberAfter("+-");
        // Minutes may be left out only when the text ends after the hours. In "-0330" the
        // remaining "30" is read without a colon, while "+09:" is refused.
        const int minutes = Accept(":") || !AtEnd() ? Number(2) : 0;
        if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
        return isBehind ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
    }

private:
    std::string_view Digits(std::size_t maxCount) {
        const std::string_view digits = _rest.substr(0, std::min(_rest.find_first_not_of("0123456789"), maxCount));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view _rest;
};

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    // Whole units are multiplied as integers: a double cannot hold the ticks of more than 28 years exactly.
    const double unit = static_cast<double>(ticksPerUnit);
    constexpr double kTickLimit = 9e18;
    // Written as a negated "less than" so that NaN is refused too. The limit lies a little below
    // the largest 64-bit integer, about 9.22e18.
    if (!(std::abs(count * unit) < kTickLimit)) ThrowOutOfRange();
    const double whole = std::trunc(count);
    // For 1.5 seconds this is 1 * 10,000,000 plus the rounded 0.5 * 10,000,000, so 15,000,000
    // ticks.
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit + std::llround((count - whole) * unit));
}

double TimeSpan::InUnits(std::int64_t ticksPerUnit) const {
    // Splitting off the whole units keeps the digits of a large count: 36 hours in days is 1 +
    // 0.5. In a negative span both parts are negative.
    const std::int64_t whole = _ticks / ticksPerUnit;
    return static_cast<double>(whole) + static_cast<double>(_ticks % ticksPerUnit) / static_cast<double>(ticksPerUnit);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        // Builds a pattern to suit the value and calls itself with it. Minus 90 minutes uses
        // "-hh:mm:ss" and gives "-01:30:00"; 26 hours use "d.hh:mm:ss" and give "1.02:00:00".
        return ToString(fmt::format("{}{}hh:mm:ss{}", _ticks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                    _ticks % kTicksPerSecond != 0 ? ".fffffff" : ""));
    }
    // Parts are printed without their sign, so a caller who passes a pattern has to show a
    // negative span itself.
    return ExpandPattern(pattern, [this](char letter, std::size_t count) {
        switch (letter) {
            case 'd': return Padded(std::abs(Days()), count);
            case 'h': return Padded(std::abs(Hours()), count);
            case 'm': return Padded(std::abs(Minutes()), count);
            case 's': return Padded(std::abs(Seconds()), count);
            case 'f': return Fraction(_ticks, count);
            default: return std::string(count, letter);
        }
    });
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
}

// TicksOf gives nothing when a field is out of range; the -1 put in its place makes the other
// constructor throw.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second).value_or(-1), kind) {}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kUnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnixUnits(seconds, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnixUnits(milliseconds, TimeSpan::kTicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) ThrowOutOfRange();
    // Leap years are taken into account: February has 29 days in 2024 and 28 in 2100.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

// Returns nothing for text it cannot read, and does not throw for a date out of range. Seconds,
// fraction and zone are optional, but nothing may be left over at the end.
std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    DateScanner scanner(Trim(text));
    const int year = scanner.Number(4);
    const int month = scanner.NumberAfter("-/.");
    const int day = scanner.NumberAfter("-/.");
    const bool hasTime = scanner.Accept("Tt ");
    const int hour = hasTime ? scanner.Number(2) : 0;
    const int minute = hasTime ? scanner.NumberAfter(":") : 0;
    const int second = hasTime && scanner.Accept(":") ? scanner.Number(2) : 0;

    // A missing number is -1 by now, so this one test refuses missing and impossible fields alike.
    const auto wholeTicks = TicksOf(year, month, day, hour, minute, second);
    if (!wholeTicks) return std::nullopt;
    const std::int64_t ticks = *wholeTicks + (hasTime ? scanner.FractionTicks() : 0);
    if (scanner.AtEnd()) return DateTime(ticks, kind);

    const auto offset = scanner.ZoneOffset();
    if (!offset || !scanner.AtEnd()) return std::nullopt;
    // Local time minus its offset is UTC: 09:00+09:00 becomes 00:00Z. Near either end of the
    // calendar this can leave the range, so it is tested before the constructor would throw.
    const std::int64_t utcTicks = ticks - offset->Ticks();
    if (utcTicks < 0 || utcTicks > kMaxTicks) return std::nullopt;
    return DateTime(utcTicks, DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::DayOfYear() const {
    // Days() drops the time of day: noon on 1 February is 31.5 days after the start of the year,
    // giving 31 + 1 = 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the enum has to keep its order.
    return static_cast<base::DayOfWeek>(chrono::weekday(CalendarDay(_ticks)).c_encoding());
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Two values of at most kMaxTicks cannot overflow when added, and a negative one cannot
    // underflow because `_ticks` is not below zero. The constructor checks the sum.
    if (ticks > kMaxTicks) ThrowOutOfRange();
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0, so carrying over into another year is plain division. For 31
    // January 2024 plus one month, 24,289 gives year 2024 and remainder 1, so February, and the
    // day is cut to 29. Leaving the years 1 to 9999 throws.
    const std::int64_t months = std::int64_t{Year()} * 12 + (Month() - 1) + count;
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind != DateTimeKind::Local) return WithKind(DateTimeKind::Utc);
    // The offset depends on the UTC moment that is being looked for, so estimate that first.
    const std::int64_t offset = LocalOffsetTicks(_ticks - LocalOffsetTicks(_ticks));
    // Within a few hours of either end of the calendar the result is held at that end, where the
    // constructor would otherwise throw.
    return DateTime(std::clamp<std::int64_t>(_ticks - offset, 0, kMaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Shifting a Local date again would add the offset twice. An Unspecified date is shifted as if
    // it were UTC.
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(std::clamp<std::int64_t>(_ticks + LocalOffsetTicks(_ticks), 0, kMaxTicks), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Each side is divided before subtracting, while both are positive, so moments before 1970
    // round down as well: half a second before the epoch gives -1, not 0.
    return ToUniversalTime()._ticks / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Relies on that rounding: half a second before the epoch is -1 * 1,000 + 500 = -500.
    return ToUnixSeconds() * 1'000 + Millisecond();
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    if (pattern == "o" || pattern == "O") pattern = "yyyy-MM-ddTHH:mm:ss.fffffffK";
    return ExpandPattern(pattern, [this](char letter, std::size_t count) {
        switch (letter) {
            case 'y': return Padded(count <= 2 ? Year() % 100 : Year(), count);
            case 'M': return Padded(Month(), count);
            case 'd': return Padded(Day(), count);
            case 'H': return Padded(Hour(), count);
            // Maps hours to 1 to 12: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
            case 'h': return Padded((Hour() + 11) % 12 + 1, count);
            case 'm': return Padded(Minute(), count);
            case 's': return Padded(Second(), count);
            case 'f': return Fraction(_ticks, count);
            case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, count);
            case 'K': return ZoneSuffix(*this);
            default: return std::string(count, letter);
        }
    });
}

std::string DateTime::ToIso8601() const {
    const std::string full = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // Zeros go first and stop at the dot, so the seconds of "09:30:00.0000000" keep theirs; then
    // the dot goes. The zone is added last because trimming works from the end of the text.
    return std::string(TrimEnd(TrimEnd(full, "0"), ".")) + ZoneSuffix(*this);
}

}  // namespace base
