// Calendars, guide missions and live events.

#include <algorithm>

#include "base/date_time.h"
#include "base/strings.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/gamedata/rows/mission_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

// Checks what runs by the calendar: quests, attendance days, monthly rewards, guide missions, live
// events and the Astral Vow draw. CheckQuests and CheckCalendars both rest on IsResetDaily, but
// from opposite sides: a quest must be of a type that is reset, while a REACH mission must not be.
// CheckEvents ties a schedule to its season, and the season to its milestone groups.
// CheckAstralVow looks at the prizes, the event and the option keys together, since the draw is
// spread over three tables.
constexpr int kAttendanceDays = 7;
constexpr std::size_t kMonthlyDays = 30;
constexpr std::size_t kCronFields = 6;
constexpr int kAstralVowEventId = 10001;

bool IsResetDaily(eMissionType type) {
    using enum eMissionType;
    // Depends on the order of eMissionType: all types up to CHIP_MERGE_COUNT, and those from
    // EQUIP_CHIP to KILL_ENEMY_ACC. A member that is moved or inserted can change sides unnoticed,
    // so look here after each change to the enum.
    return type <= CHIP_MERGE_COUNT || (type >= EQUIP_CHIP && type <= KILL_ENEMY_ACC);
}

void CheckQuests(Checker& check) {
    for (const TMission& quest : check.TMission().All()) {
        check.That(IsResetDaily(quest.type), {quest, "type"}, "is never reset, so the quest would be free every day");
    }
}

void CheckCalendars(Checker& check) {
    for (const TAttendance7Day& mission : check.TAttendance7Day().All()) {
        check.That(mission.day >= 1 && mission.day <= kAttendanceDays, {mission, "day"}, "is not from 1 to 7");
        // The column name is written with a space, unlike the field.
        check.That(mission.progressType != eProgressType::EVENT, {mission, "progress Type"},
                   "EVENT never makes progress");
        check.That(mission.progressType != eProgressType::REACH || !IsResetDaily(mission.type),
                   {mission, "progress Type"}, "REACH would lose its progress with the daily reset");
    }

    const std::size_t days = check.TMonthlyReward().All().size();
    // An empty table passes, as a calendar that is not in use; one that has rows needs exactly 30.
    check.Needs(days == 0 || days == kMonthlyDays, "TMonthlyReward", "{} days, not {}", kMonthlyDays, days);
    for (const TMonthlyRewardBonus& bonus : check.TMonthlyRewardBonus().All()) {
        check.Paired({bonus, "RewardCounts"}, bonus.RewardCounts.size(), bonus.RewardItems.size());
    }
}

void CheckGuideMissions(Checker& check) {
    const auto steps = check.TGuideMission().All();
    // Guide missions may be left out, but once there are any, their index may have no gaps.
    if (!steps.empty()) check.Consecutive("TGuideMission", "index", ColumnOf(steps, &TGuideMission::index));
}

void CheckCron(Checker& check, const Blame& blame, std::string_view text) {
    // Empty parts are dropped, so doubled spaces do no harm. Only the number of fields counts: \"0
    // 0 0 * * 1\" has six and passes, \"0 0 * * 1\" has five and does not.
    check.That(base::Split(text, ' ', base::EmptyParts::Drop).size() == kCronFields, blame,
               "needs six fields: second, minute, hour, day, month and day of the week");
}

void CheckEvents(Checker& check) {
    for (const TEventSchedule& event : check.TEventSchedule().All()) {
        const auto start = base::DateTime::Parse(event.startDate);
        const auto end = base::DateTime::Parse(event.endDate);
        check.That(start.has_value(), {event, "startDate"}, "is no date; write it as in 2025-06-01 00:00:00");
        check.That(end.has_value(), {event, "endDate"}, "is no date; write it as in 2025-06-01 00:00:00");
        // The dates can be compared only when both were read; a bad one has been reported by then.
        // An event that ends at the moment it starts fails too.
        if (start && end) check.That(*start < *end, {event, "endDate"}, "must come after startDate");
        check.That(event.repeatType != RepeatType::REPEAT, {event, "repeatType"}, "REPEAT counts as ended");
        check.That(std::ranges::count(check.TEventSeason().All(), event.eventId, &TEventSeason::EventId) > 0,
                   {event, "eventId"}, "TEventSeason has no row for it");
        // The cron cells count only for CRON, so other events may leave them empty.
        if (event.repeatType != RepeatType::CRON) continue;
        CheckCron(check, {event, "startCron"}, event.startCron);
        CheckCron(check, {event, "endCron"}, event.endCron);
    }

    for (const TEventSeason& season : check.TEventSeason().All()) {
        for (const std::string& group : season.MilestoneRewards) {
            check.That(
                std::ranges::count(check.TEventMilestoneReward().All(), group, &TEventMilestoneReward::GroupId) > 0,
                {season, "MilestoneRewards"}, "TEventMilestoneReward has no group \"{}\"", group);
        }
    }
}

void CheckAstralVow(Checker& check) {
    const auto prizes = check.TAstralVow().All();
    for (const TAstralVow& prize : prizes) check.That(prize.Weight > 0, {prize, "Weight"}, "must be above 0");
    const auto jackpots = std::ranges::count(prizes, true, &TAstralVow::IsSpecial);
    // Special and ordinary prizes must both exist. Of 8 prizes, 1 to 7 may be special; 0 or 8
    // would leave one pool with nothing to draw. An empty table passes.
    check.Needs(prizes.empty() || (jackpots > 0 && jackpots < std::ssize(prizes)), "TAstralVow",
                "prizes in both pools");

    // The event and the option keys are needed even when there are no prizes.
    check.Needs(std::ranges::count(check.TEventSchedule().All(), kAstralVowEventId, &TEventSchedule::eventId) > 0,
                "TEventSchedule", "the event {}", kAstralVowEventId);
    for (const char* name : {"DrawCost_1", "DrawCost_5", "Pity", "Min_Stack_Pity", "JackPot_PCT", "VariableWeight"}) {
        // Pity, for example, becomes the key Astral_Vow_Pity.
        const std::string key = fmt::format("Astral_Vow_{}", name);
        check.Needs(std::ranges::count(check.TAstralVowOption().All(), key, &TAstralVowOption::key) > 0,
                    "TAstralVowOption", "the key {}", key);
    }
}

const Rules kRules{CheckQuests, CheckCalendars, CheckGuideMissions, CheckEvents, CheckAstralVow};

}  // namespace
}  // namespace pack
