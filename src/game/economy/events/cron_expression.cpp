#include "game/economy/events/cron_expression.h"

#include <stdexcept>

#include "base/format.h"
#include "base/strings.h"

namespace game {
namespace {

constexpr int kDaysPerWeek = 7;

int ParseNumber(std::string_view text, int limit = std::numeric_limits<int>::max()) {
    const std::optional<int> number = base::ParseInt(text);
    if (number && *number >= 0 && *number < limit) return *number;
    throw std::invalid_argument(base::Format("[CronExpression] '{0}' is no number, or out of range.", text));
}

std::bitset<kDaysPerWeek> ParseDaysOfWeek(std::string_view field) {
    std::bitset<kDaysPerWeek> days;
    if (field == "*") return days.set();
    for (const std::string& piece : base::Split(field, ',')) {
        const size_t dash = piece.find('-');
        const int first = ParseNumber(piece.substr(0, dash));
        const int last = dash == std::string::npos ? first : ParseNumber(piece.substr(dash + 1));
        for (int day = first; day <= last && !days.all(); ++day) days.set(day % kDaysPerWeek);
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
    _timeOfDay =
        base::TimeSpan(ParseNumber(fields[Hour], 24), ParseNumber(fields[Minute], 60), ParseNumber(fields[Second], 60));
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
    if (end <= start || _daysOfWeek.none()) return 0;
    // Every whole week holds each weekday once, so only the rest needs walking.
    const int weeks = (end - start).Days() / kDaysPerWeek;
    int count = weeks * static_cast<int>(_daysOfWeek.count());
    for (auto match = GetNext(start.AddDays(weeks * kDaysPerWeek)); match < end; match = GetNext(match.AddSeconds(1)))
        ++count;
    return count;
}

}  // namespace game
