/*
 * Works out where a moment lies in an event's schedule and describes the season around it or after
 * it. GetCurrentPhase decides first, and the other queries build on its answer. A ONCE event is a
 * single season over the whole date range; a CRON event has a season from each match of the start
 * cron to the following match of the end cron. Nothing is stored between calls, as the caller
 * passes in the time.
 */
#include "game/economy/events/event_scheduler.h"

#include "base/format.h"
#include "framework/utils/calendar.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/rows/event_rows.h"

namespace game {

using framework::kiv;

SeasonInfo::SeasonInfo(int seasonNumber, base::DateTime seasonStart, base::DateTime seasonEnd, base::DateTime now)
    : SeasonNumber(seasonNumber),
      SeasonStart(seasonStart),
      SeasonEnd(seasonEnd),
      Elapsed(now - seasonStart),
      Remaining(seasonEnd - now) {
    // A season without length would divide by zero, so Progress is then not computed.
    const double length = (seasonEnd - seasonStart).TotalSeconds();
    if (length > 0) Progress = static_cast<float>(Elapsed.TotalSeconds() / length);
}

std::string SeasonInfo::GetRemainingTimeString() const {
    if (!IsValid()) return "N/A";
    const base::TimeSpan left = Remaining;
    // Shows the three largest units from a day up, such as "2d 03h 05m"; below an hour it is "59m
    // 07s".
    if (left.Days() >= 1) return base::Format("{0}d {1:00}h {2:00}m", left.Days(), left.Hours(), left.Minutes());
    if (left.Hours() < 1) return base::Format("{0}m {1:00}s", left.Minutes(), left.Seconds());
    return base::Format("{0}h {1:00}m {2:00}s", left.Hours(), left.Minutes(), left.Seconds());
}

std::string SeasonInfo::ToString() const {
    if (!IsValid()) return "[Invalid Season]";
    return base::Format("Season {0} | {1:yyyy-MM-dd HH:mm} ~ {2:yyyy-MM-dd HH:mm} | Progress: {3:P1} | Remaining: {4}",
                        SeasonNumber, SeasonStart, SeasonEnd, Progress, Remaining);
}

std::string CoolTimeInfo::ToString() const {
    return base::Format("CoolTime → Season {0} starts at {1:yyyy-MM-dd HH:mm} (in {2})", NextSeasonNumber,
                        NextSeasonStart, Remaining);
}

EventScheduler::EventScheduler(const TEventSchedule& data)
    : _data(&data),
      _startDate(framework::Utils::ConvertStringToDateTime(data.startDate).WithKind(base::DateTimeKind::Utc)),
      _endDate(framework::Utils::ConvertStringToDateTime(data.endDate).WithKind(base::DateTimeKind::Utc)) {
    // Both expressions exist for CRON only, so a test of _startCron elsewhere also answers for
    // _endCron.
    if (data.repeatType == RepeatType::CRON) {
        _startCron.emplace(data.startCron);
        _endCron.emplace(data.endCron);
    }
    // Only logged. With such dates GetCurrentPhase goes from BeforeStart straight to Ended.
    if (_startDate >= _endDate) {
        kiv::LogError(base::Format("[EventScheduler] eventId={0} : startDate({1}) >= endDate({2})", data.eventId,
                                   data.startDate, data.endDate));
    }
}

EventPhase EventScheduler::GetCurrentPhase(base::DateTime now) const {
    if (now < _startDate) return EventPhase::BeforeStart;
    if (now >= _endDate) return EventPhase::Ended;
    if (_data->repeatType == RepeatType::ONCE) return EventPhase::InSeason;
    if (!_startCron) {
        kiv::LogError(base::Format("[EventScheduler] eventId={0} : 미지원 repeatType({1}) — ONCE/CRON 만 지원",
                                   _data->eventId, _data->repeatType));
        return EventPhase::Ended;
    }
    const base::DateTime start = _startCron->GetPrev(now);
    // The latest cron start may lie before the event's first day. That season does not belong to
    // the event, which waits for the first start inside its range.
    if (start < _startDate) return EventPhase::BeforeStart;
    // With starts on Monday 10:00 and ends on Friday 10:00, Wednesday is in season and Saturday in
    // cool time. The end itself is already cool time.
    return now < _endCron->GetNext(start) ? EventPhase::InSeason : EventPhase::InCoolTime;
}

SeasonInfo EventScheduler::GetCurrentSeason(base::DateTime now) const {
    if (!IsActive(now)) return SeasonInfo::Invalid();
    return _startCron ? CronSeason(_startCron->GetPrev(now), now) : OnlySeason(now);
}

std::optional<CoolTimeInfo> EventScheduler::GetCurrentCoolTime(base::DateTime now) const {
    if (GetCurrentPhase(now) != EventPhase::InCoolTime) return std::nullopt;
    const SeasonInfo next = NextCronSeason(now);
    // The last cool time of an event has no season after it, and so gives nothing.
    if (!next.IsValid()) return std::nullopt;
    return CoolTimeInfo{next.SeasonNumber, next.SeasonStart, next.SeasonStart - now};
}

SeasonInfo EventScheduler::GetNextOrCurrentSeason(base::DateTime now) const {
    const EventPhase phase = GetCurrentPhase(now);
    if (phase == EventPhase::Ended) return SeasonInfo::Invalid();
    if (phase == EventPhase::InSeason) return GetCurrentSeason(now);
    // Before the event opens, the search begins at its start date, so cron matches ahead of it are
    // not offered.
    if (_startCron) return NextCronSeason(std::max(now, _startDate));
    // Passing the start as the time makes Elapsed 0 and Remaining the full length.
    return _data->repeatType == RepeatType::ONCE ? OnlySeason(_startDate) : SeasonInfo::Invalid();
}

SeasonInfo EventScheduler::OnlySeason(base::DateTime now) const {
    return {_data->lastSeason + 1, _startDate, _endDate, now};
}

SeasonInfo EventScheduler::CronSeason(base::DateTime start, base::DateTime now) const {
    // The count leaves out its end, so one second is added to include this start. With a
    // lastSeason of 4, the event's first start is season 5 and its third is season 7.
    const int number = _data->lastSeason + _startCron->CountOccurrences(_startDate, start.AddSeconds(1));
    return {number, start, _endCron->GetNext(start), now};
}

SeasonInfo EventScheduler::NextCronSeason(base::DateTime from) const {
    const base::DateTime start = _startCron->GetNext(from);
    // A start on or after the end date opens no season. As above, the season is described as of
    // its own start, not as of the caller's time.
    return start < _endDate ? CronSeason(start, start) : SeasonInfo::Invalid();
}

}  // namespace game
