#include "game/economy/events/cron_expression.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/format.h"
#include "base/strings.h"

namespace game {
namespace {

constexpr int kDaysPerWeek = 7;

int ParseNumber(std::string_view text, int lowest, int highest) {
    const std::optional<int> number = base::ParseInt(text);
    if (number && *number >= lowest && *number <= highest) return *number;
    throw std::invalid_argument(base::Format("[CronExpression] '{0}' is no number, or out of range.", text));
}

int ParseWeekday(std::string_view text) {
    return ParseNumber(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

/// Any whole number names a weekday: 7 is Sunday again, and -1 is Saturday.
std::bitset<kDaysPerWeek> ParseDaysOfWeek(std::string_view field) {
    std::bitset<kDaysPerWeek> days;
    if (field == "*") return days.set();
    for (const std::string& piece : base::Split(field, ',')) {
        // A leading minus is the sign of the first number, not the dash of a range.
        const size_t dash = piece.find('-', 1);
        const std::int64_t first = ParseWeekday(piece.substr(0, dash));
        const std::int64_t last = dash == std::string::npos ? first : ParseWeekday(piece.substr(dash + 1));
        for (std::int64_t day = first; day <= last && !days.all(); ++day) {
            days.set(static_cast<size_t>((day % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek));
        }
    }
    return days;
}

}  // namespace

CronExpression::CronExpression(std::string_view cron) {
    enum Field { Second, Minute, Hour, Day, Month, Weekday, Count };
    const std::vector<std::string> fields = base::Split(base::Trim(cron), ' ', base::EmptyParts::Drop);
    if (fields.size() != Count) {
        throw std::invalid_argument(base::Format("[CronExpression] 6필드(초 분 시 일 월 요일)가 필요: '{0}'", cron));
    }
    _timeOfDay = base::TimeSpan(ParseNumber(fields[Hour], 0, 23), ParseNumber(fields[Minute], 0, 59),
                                ParseNumber(fields[Second], 0, 59));
    _daysOfWeek = ParseDaysOfWeek(fields[Weekday]);
}

base::DateTime CronExpression::GetNext(base::DateTime from) const {
    return Search(from, +1);
}

base::DateTime CronExpression::GetPrev(base::DateTime from) const {
    return Search(from, -1);
}

base::DateTime CronExpression::Search(base::DateTime from, int direction) const {
    base::DateTime match;
    for (int days = 0; days <= kDaysPerWeek; ++days) {
        match = from.Date().AddDays(days * direction) + _timeOfDay;
        const bool isOnTheWay = direction > 0 ? match >= from : match <= from;
        if (isOnTheWay && _daysOfWeek.test(static_cast<size_t>(match.DayOfWeek()))) break;
    }
    return match;
}

int CronExpression::CountOccurrences(base::DateTime start, base::DateTime end) const {
    if (end <= start) return 0;
    int count = 0;
    // Every whole week holds each weekday once, so only the rest needs walking. Without any weekday the matches fall
    // back to every seventh day from the start, which only the walk finds.
    if (_daysOfWeek.any()) {
        const int weeks = (end - start).Days() / kDaysPerWeek;
        count = weeks * static_cast<int>(_daysOfWeek.count());
        start = start.AddDays(weeks * kDaysPerWeek);
    }
    for (auto match = GetNext(start); match < end; match = GetNext(match.AddSeconds(1))) ++count;
    return count;
}

}  // namespace game
