// Answers, for any moment, where a live event stands in its schedule of numbered seasons. It reads no clock.
#pragma once

#include <optional>
#include <string>

#include "base/enum.h"
#include "game/economy/events/cron_expression.h"

namespace game {

struct TEventSchedule;

QS_ENUM(EventPhase, None, BeforeStart, InSeason, InCoolTime, Ended);

struct SeasonInfo {
    SeasonInfo() = default;
    SeasonInfo(int seasonNumber, base::DateTime seasonStart, base::DateTime seasonEnd, base::DateTime now);

    static SeasonInfo Invalid() { return {}; }
    bool IsValid() const { return SeasonNumber > 0; }
    base::TimeSpan GetRemainingTime() const { return Remaining; }
    std::string GetRemainingTimeString() const;
    std::string ToString() const;

    int SeasonNumber = 0;
    base::DateTime SeasonStart;
    base::DateTime SeasonEnd;
    base::TimeSpan Elapsed;
    base::TimeSpan Remaining;
    float Progress = 0;
};

struct CoolTimeInfo {
    std::string ToString() const;

    int NextSeasonNumber = 0;
    base::DateTime NextSeasonStart;
    base::TimeSpan Remaining;
};

class EventScheduler {
public:
    /// Throws for a malformed cron text.
    explicit EventScheduler(const TEventSchedule& data);

    const TEventSchedule& Data() const { return *_data; }
    EventPhase GetCurrentPhase(base::DateTime now) const;
    bool IsActive(base::DateTime now) const { return GetCurrentPhase(now) == EventPhase::InSeason; }
    SeasonInfo GetCurrentSeason(base::DateTime now) const;
    /// None outside a cool time, and in the one after the last season.
    std::optional<CoolTimeInfo> GetCurrentCoolTime(base::DateTime now) const;
    SeasonInfo GetNextOrCurrentSeason(base::DateTime now) const;

private:
    SeasonInfo OnlySeason(base::DateTime now) const;
    SeasonInfo CronSeason(base::DateTime start, base::DateTime now) const;
    SeasonInfo NextCronSeason(base::DateTime from) const;

    const TEventSchedule* _data;
    base::DateTime _startDate;
    base::DateTime _endDate;
    std::optional<CronExpression> _startCron;
    std::optional<CronExpression> _endCron;
};

}  // namespace game
