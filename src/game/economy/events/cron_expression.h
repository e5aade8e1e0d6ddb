// A moment that comes back on some days of the week, written "second minute hour day month weekday", in UTC. The day
// and the month must be there but are not read. "0 0 10 * * 1-5,0" is 10:00 on every day but Saturday.
#pragma once

#include <bitset>
#include <string_view>

#include "base/date_time.h"

namespace game {

class CronExpression {
public:
    /// Throws std::invalid_argument.
    explicit CronExpression(std::string_view cron);

    /// The first match at or after `from`.
    base::DateTime GetNext(base::DateTime from) const;
    /// The last match at or before `from`.
    base::DateTime GetPrev(base::DateTime from) const;
    /// The matches in [start, end).
    int CountOccurrences(base::DateTime start, base::DateTime end) const;

private:
    base::DateTime Search(base::DateTime from, int direction) const;

    base::TimeSpan _timeOfDay;
    std::bitset<7> _daysOfWeek;  ///< Sunday first.
};

}  // namespace game
