/*
 * Exercises the parts of the economy that depend on the clock: purchase limits, energy, quests,
 * the guide, passes, attendance, monthly and shield dungeon rewards, and event seasons. A typical
 * test installs its rows, applies them, spends energy to move the counters, shifts the server
 * clock over a boundary and reads the saved player state again. Several systems notice a new day
 * or season when frames run or when an entry call such as OnEnterLobby, EnsureStarted or
 * StartSeason is made, so the order of clock moves and calls matters. The schedule and cron tests
 * need no player and work on plain dates.
 */
#include "framework/module/time_system.h"
#include "game/analytics/log_manager.h"
#include "game/economy/calendars/energy_recharge_manager.h"
#include "game/economy/calendars/guide_mission_manager.h"
#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/calendars/player_monthly_reward.h"
#include "game/economy/calendars/player_shield_dungeon_reward.h"
#include "game/economy/events/player_event.h"
#include "game/economy/items/item_system.h"
#include "game/economy/passes/player_pass.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_guide_mission.h"
#include "game/save/player_info.h"
#include "game/save/player_quest.h"
#include "game/save/player_stage.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

using base::DateTime;
using support::AdvanceClock;
using testing::ElementsAre;
using enum ePassTrack;

constexpr int64_t kHour = Calendar::kSecondsPerHour;
constexpr int64_t kDay = Calendar::kSecondsPerDay;

class Calendars : public support::TunedPlayerTest {
protected:
    /// Lands on the second, whatever the frames of AdvanceClock add.
    static void GoTo(DateTime moment) {
        // Stops two seconds short so that the frames run by AdvanceClock cannot overshoot the
        // moment; the server tick then sets the exact second. No frame runs after that, so a
        // caller that needs the game to react must advance the clock by 0 itself.
        AdvanceClock(moment.ToUnixSeconds() - Calendar::Now() - 2);
        AdvanceClock(0);
        framework::TimeSystem::UpdateServerTick(moment.ToUnixSeconds());
    }

    // Gives exactly what it then uses, so the balance ends where it began while the counters for
    // consumed energy go up by the amount.
    static void Spend(int64_t energy) {
        support::Give(eItem::ENERGY, energy);
        ItemSystem::Use(eItem::ENERGY, energy, "test", "test");
    }

    /// A week long with a day's rest; levels at 10, 20 and 30 experience.
    PassData& StartPass(ePassType type, ePassProgressType progress) {
        SetRows<TPass>({{.id = 1,
                         .passType = type,
                         .progressType = progress,
                         .isLocal = true,
                         .durationSec = 7 * kDay,
                         .coolTime = kDay}});
        std::vector<TPassLevel> levels;
        // Level n needs 10n experience and pays n trait stones on the free track and 10n refine
        // chips on the paid one. Levels 1 and 2 together therefore come to 3 stones and 30 chips,
        // the totals the pass tests expect.
        for (int level = 1; level <= 3; ++level)
            levels.push_back(
                {level, 1, level, 10 * level, {eItem::TRAIT_STONE}, {level}, {eItem::CHIP_REFINE}, {10 * level}});
        SetRows(levels);
        ApplyTables();
        Hold(eItem::TRAIT_STONE, 0);
        Hold(eItem::CHIP_REFINE, 0);
        // No pass is active while its content is locked. The unlock has to come before the return,
        // which dereferences the pointer.
        EXPECT_EQ(Data().Pass->GetActivePassByType(type), nullptr);
        Data().Content->ForceUnlockAll();
        return *Data().Pass->GetActivePassByType(type);
    }
};

TEST_F(Calendars, LimitsReopenAtTheirOwnUtcBoundaries) {
    // Buys first and moves the clock afterwards, so each tuple tells which counters still hold the
    // purchase made just before the jump.
    const auto countsAt = [](DateTime moment) {
        PlayerShop& shop = *Data().Shop;
        shop.OnPurchase("row");
        GoTo(moment);
        AdvanceClock(0);
        return std::tuple(shop.GetDailyPurchaseCount("row"), shop.GetWeeklyPurchaseCount("row"),
                          shop.GetMonthlyPurchaseCount("row"));
    };
    EXPECT_EQ(countsAt({2026, 3, 2, 23, 59, 50}), std::tuple(1, 1, 1));
    // 8 March 2026 is a Sunday, so the week that began on Monday the 2nd still counts both
    // purchases; one step later, on Monday the 9th, the weekly count is back to 0.
    EXPECT_EQ(countsAt({2026, 3, 8, 23, 59, 50}), std::tuple(0, 2, 2));
    EXPECT_EQ(countsAt({2026, 3, 9}), std::tuple(0, 0, 3));
    EXPECT_EQ(countsAt({2026, 3, 31}), std::tuple(0, 0, 4));
    // 1 April is a Wednesday: the purchase of 31 March stays in the weekly count although the
    // month has turned. The total of 5 is not touched by any boundary.
    EXPECT_EQ(countsAt({2026, 4, 1}), std::tuple(0, 1, 0));
    EXPECT_EQ(Data().Shop->GetPurchaseCount("row"), 5);
}

TEST_F(Calendars, ADailyResetHandsTheTimeOfThePreviousOneToTheAnalytics) {
    const int64_t previous = Data().Info->LastLoginTimeSec;
    ASSERT_GT(previous, 0);
    // The jump passes several midnights, yet the analytics must receive the login from before it
    // and not a day in between. The old time has to be handed over before LastLoginTimeSec is
    // overwritten.
    AdvanceClock(3 * kDay + kHour);
    EXPECT_EQ(LogManager::Inst()->PrevLoginTimeSec, previous);
    EXPECT_GT(Data().Info->LastLoginTimeSec, previous);
}

TEST_F(Calendars, EnergyRechargesAPointEveryFiveMinutesUpToItsMaximum) {
    const int64_t full = EnergyRechargeManager::EnergyMax();
    Hold(eItem::ENERGY, full - 5);
    AdvanceClock(119);
    // Five missing points take 1500 seconds. The frames of AdvanceClock round the wait up to 120,
    // which leaves 1380, or 4 * 300 + 180.
    EXPECT_EQ(EnergyRechargeManager::GetRemainFullChargeTimeSec(), 4 * 300 + 180);

    ASSERT_TRUE(PDManager::SaveImmediately().Result());
    support::StopPlayer();
    // Even with the 120 seconds from before the stop, the time away stays below 900, so two whole
    // points are added. The countdown then starts afresh at 300 seconds and the remainder is not
    // carried over.
    AdvanceClock(775);
    ASSERT_TRUE(support::StartPlayer());
    EXPECT_EQ(Held(eItem::ENERGY), full - 3);
    EXPECT_EQ(EnergyRechargeManager::GetRemainRechargeTimeSec(), 300);
    // An hour is long enough for twelve points, but recharging stops at the maximum.
    AdvanceClock(kHour);
    EXPECT_EQ(Held(eItem::ENERGY), full);
}

TEST_F(Calendars, QuestsFollowTheirCountersAndAFullDayCreditsThePassOnce) {
    SetRows<TMission>({{1, eQuestCategory::DAILY, eMissionType::DAILY_JOIN, 9, eItem::GEM, 1},
                       {2, eQuestCategory::DAILY, eMissionType::CONSUME_ENERGY, 10, eItem::GEM, 2}});
    const PassData& pass = StartPass(ePassType::Quest, ePassProgressType::QuestAll);
    // Copies the container but not the quests behind its pointers, so the checks after midnight
    // look at the same objects, which the daily reset has changed in place.
    const auto quests = Data().Quest->Quests;
    Spend(9);
    // The login quest can be claimed at once, whatever number its row holds, while the energy
    // quest refuses at 9 of 10 and pays once at 10.
    EXPECT_TRUE(quests[0]->SetRewarded(nullptr));
    EXPECT_FALSE(quests[1]->SetRewarded(nullptr));
    Spend(1);
    for (const bool isClaimed : {true, false}) EXPECT_EQ(quests[1]->SetRewarded(nullptr), isClaimed);
    Data().Pass->SyncProgress();
    // Completing all quests of the day is worth a single point to the pass, not one point per
    // quest.
    EXPECT_EQ(pass.CurrentExp, 1);

    AdvanceClock(kDay);
    Spend(3);
    // The count is 3 and not 13, because the ten points spent the day before were cleared together
    // with the claimed flag.
    EXPECT_EQ(std::pair(quests[1]->Count, quests[1]->IsRewarded), std::pair(3L, false));
    EXPECT_TRUE(quests[0]->IsRewardable()) << "playing across midnight counts as logging in";
}

TEST_F(Calendars, TheGuideCountsEarlierProgressAndEndsAfterItsLastStep) {
    SetRows<TGuideMission>({{1, eMissionType::CONSUME_ENERGY, 5, eItem::TRAIT_STONE, 1},
                            {2, eMissionType::CLEAR_NORMAL, 2, eItem::TRAIT_STONE, 2}});
    ApplyTables();
    PlayerGuideMission& guide = *Data().GuideMission;
    // The stages are cleared while the guide is still on its energy step. The second step asks for
    // 2 clears and must accept these earlier ones.
    Data().Stage->AdvanceNormalStage(3);
    EXPECT_FALSE(guide.TryGetReward(nullptr));
    Spend(8);
    // Eight points were spent, but the count shown stops at the 5 the step asks for.
    EXPECT_EQ(guide.MissionCount(), 5);
    // The third attempt fails because both steps are used up, and UpdateMission must not bring one
    // back.
    for (const bool isClaimed : {true, true, false}) {
        EXPECT_EQ(guide.TryGetReward(nullptr), isClaimed);
        GuideMissionManager::Inst()->UpdateMission();
    }
    EXPECT_FALSE(guide.HasGuideMission());
    EXPECT_FALSE(guide.TryGetReward(nullptr, true));
}

TEST_F(Calendars, APassPaysEachReachedCellOfItsOpenTracksOnce) {
    PassData& pass = StartPass(ePassType::Stamina, ePassProgressType::Stamina);
    Spend(20);
    // At 20 experience the paid track is still locked and level 3, which needs 30, is not reached.
    // Level 2 can be claimed ahead of level 1.
    EXPECT_FALSE(pass.TryClaim(PAID, 1) || pass.TryClaim(FREE, 3));
    EXPECT_TRUE(pass.TryClaim(FREE, 2));

    const auto states = [&](ePassTrack track) {
        std::vector<ePassSlotState> row;
        for (const TPassLevel& level : Facade::Spec()->TPassLevel().All())
            row.push_back(pass.GetSlotState(track, &level));
        return row;
    };
    EXPECT_THAT(states(FREE),
                ElementsAre(ePassSlotState::CLAIMABLE, ePassSlotState::CLAIMED, ePassSlotState::UNREACHED));
    EXPECT_THAT(states(PAID), testing::Each(ePassSlotState::LOCKED));
    // The rows define no premium rewards, so its cells are NONE rather than LOCKED.
    EXPECT_THAT(states(PREMIUM), testing::Each(ePassSlotState::NONE));

    Data().Pass->Unlock(1, PAID);
    // Claiming all adds the stone of free level 1 to the 2 already taken, and 10 + 20 chips from
    // the paid track. A second call finds nothing left.
    for (const bool isClaimed : {true, false}) EXPECT_EQ(pass.TryClaimAll(), isClaimed);
    EXPECT_EQ(std::pair(Held(eItem::TRAIT_STONE), Held(eItem::CHIP_REFINE)), std::pair(3L, 30L));
}

TEST_F(Calendars, AnEndedPassKeepsWhatWasEarnedEvenForATrackThatIsPaidLate) {
    PassData& pass = StartPass(ePassType::Stamina, ePassProgressType::Stamina);
    Spend(20);
    AdvanceClock(7 * kDay);
    // Once the seven days are over, direct claims are refused; what was earned moves to the
    // pending rewards on entering the lobby.
    EXPECT_FALSE(pass.TryClaimAll());
    Data().Pass->OnEnterLobby();
    // Energy spent during the rest day belongs to the next run of the pass, which later starts
    // with 7 experience instead of 0.
    Spend(7);
    // The same purchase may be delivered twice, also after the end, and still adds the 30 paid
    // chips once.
    for (int delivery = 0; delivery < 2; ++delivery) Data().Pass->Unlock(1, PAID);

    Data().Pass->GrantPendingExpiredRewards();
    EXPECT_EQ(std::pair(Held(eItem::TRAIT_STONE), Held(eItem::CHIP_REFINE)), std::pair(3L, 30L));
    EXPECT_FALSE(pass.IsStarted());

    Data().Shop->OnPurchase("pact_chip");
    AdvanceClock(kDay);
    Data().Pass->OnEnterLobby();
    EXPECT_TRUE(pass.IsStarted() && !pass.IsPaidUnlocked);
    EXPECT_EQ(pass.CurrentExp, 7);
    // A new run also clears the purchase count of its shop row, so that the pass can be bought
    // again.
    EXPECT_EQ(Data().Shop->GetPurchaseCount("pact_chip"), 0);
}

TEST_F(Calendars, AttendanceOpensAtTenAndBanksProgressAcrossMidnight) {
    SetRows<TAttendance7Day>({{1, 1, eMissionType::CONSUME_ENERGY, 9, 10, eProgressType::ACCUM},
                              {2, 2, eMissionType::CONSUME_ENERGY, 1, 20, eProgressType::DAILY_OPEN},
                              {3, 3, eMissionType::DAILY_JOIN, 1, 40}});
    ApplyTables();
    PlayerAttendance7Day& attendance = *Data().Attendance7Day;
    const auto missions = Facade::Spec()->TAttendance7Day().All();
    // Spent before attendance has started, so it must not count; progress would otherwise be far
    // above the 9 expected below.
    Spend(100);
    attendance.EnsureStarted();
    EXPECT_FALSE(attendance.IsUnlocked());
    Data().Content->Unlock(eContent::Attendance7Day);
    attendance.EnsureStarted();
    // The clock stands at noon on 2 March, which is 22 hours before the second day opens at 10:00
    // on the 3rd.
    EXPECT_EQ(attendance.GetSecondsUntilDayOpen(2), 22 * kHour);

    Spend(5);
    GoTo({2026, 3, 3, 9, 59, 59});
    Spend(2);
    EXPECT_EQ(attendance.GetUnlockedDay(), 1);
    GoTo({2026, 3, 3, 10});
    // Refreshing twice on the same day must not count a second login day.
    for (int refresh = 0; refresh < 2; ++refresh) attendance.EnsureStarted();
    Spend(2);
    // The accumulating mission adds 5 + 2 + 2 = 9 over midnight and the opening at ten. The
    // DAILY_OPEN one counts from the opening of its own day, hence 2.
    EXPECT_EQ(
        std::tuple(attendance.GetProgress(missions[0]), attendance.GetProgress(missions[1]), attendance.LoginDayCount),
        std::tuple(9, 2, 2));
    // The repeated 1, the unopened day 3 and the unknown 404 add nothing, which leaves 10 + 20
    // points.
    for (const int id : {1, 1, 2, 3, 404}) attendance.ClaimMissionPoint(id);
    EXPECT_EQ(attendance.AccumulatedPoints, 30);
}

TEST_F(Calendars, TheMonthlyCycleRenewsTheDayAfterEverythingWasClaimed) {
    SetRows<TMonthlyRewardBonus>({{"bonus", 30}});
    ApplyTables();
    PlayerMonthlyReward& monthly = *Data().MonthlyReward;
    // The cycle has 30 claims, so the 31st day has nothing to claim. Renewal is refused there too,
    // because the bonus is still waiting.
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(monthly.TryClaimDay(), day <= 30);
        EXPECT_FALSE(monthly.TryClaimDay() || monthly.TryRenewCycle());
        AdvanceClock(kDay);
    }
    EXPECT_TRUE(monthly.HasRedDot() && monthly.TryClaimBonus("bonus"));
    // Taking the bonus completes the cycle, but renewal has to wait for the next day.
    EXPECT_FALSE(monthly.HasRedDot() || monthly.TryRenewCycle());
    AdvanceClock(kDay);
    EXPECT_TRUE(monthly.TryRenewCycle() && monthly.TryClaimDay());
    EXPECT_EQ(monthly.ClaimedDayCount, 1);
}

TEST_F(Calendars, TheShieldDungeonsDayTurnsAtTenNotAtMidnight) {
    PlayerShieldDungeonReward& shield = *Data().ShieldDungeonReward;
    // Read before buying, so the test does not depend on the configured limit.
    const int allowed = shield.GetKeyBuyRemainToday();
    shield.MarkDailyClaimed();
    shield.MarkKeyBought();
    GoTo({2026, 3, 3, 9, 59, 59});
    EXPECT_EQ(std::pair(shield.CanClaimDaily(), shield.GetKeyBuyRemainToday()), std::pair(false, allowed - 1));
    GoTo({2026, 3, 3, 10});
    EXPECT_EQ(std::pair(shield.CanClaimDaily(), shield.GetKeyBuyRemainToday()), std::pair(true, allowed));
}

TEST(EventSchedule, SeasonsRunFromEachStartMatchToTheNextEndMatch) {
    // Seasons start on Mondays at midnight and end on Sundays at midnight. The end expression also
    // shows that extra blanks are accepted and that a question mark works like a star.
    const TEventSchedule row{.startDate = "2025-01-01 00:00:00",
                             .endDate = "2025-03-01 00:00:00",
                             .repeatType = RepeatType::CRON,
                             .startCron = "0 0 0 * * 1",
                             .endCron = " 0  0 0 ? ? 7"};
    const EventScheduler scheduler(row);
    // The first Monday in range is 6 January. During a cool time the number already refers to the
    // coming season, hence 2 on the 12th; 24 February is the eighth Monday. After the end date
    // there is no season, which reads as 0.
    const std::tuple<DateTime, EventPhase, int> cases[] = {{{2025, 1, 3}, EventPhase::BeforeStart, 1},
                                                           {{2025, 1, 6}, EventPhase::InSeason, 1},
                                                           {{2025, 1, 11, 23, 59, 59}, EventPhase::InSeason, 1},
                                                           {{2025, 1, 12}, EventPhase::InCoolTime, 2},
                                                           {{2025, 2, 24}, EventPhase::InSeason, 8},
                                                           {{2025, 3, 1}, EventPhase::Ended, 0}};
    for (const auto& [now, phase, season] : cases) {
        EXPECT_EQ(scheduler.GetCurrentPhase(now), phase) << now.ToString();
        EXPECT_EQ(scheduler.GetNextOrCurrentSeason(now).SeasonNumber, season) << now.ToString();
    }
    EXPECT_EQ(scheduler.GetCurrentCoolTime({2025, 1, 12})->Remaining.TotalDays(), 1);
    EXPECT_EQ(scheduler.GetCurrentSeason({2025, 1, 9, 22, 55}).GetRemainingTimeString(), "2d 01h 05m");

    // Weekday 8 wraps to Monday, so this matches Wednesday and Friday to Monday. Twelve matches
    // lie between the two dates, but the last falls exactly on the end, which is exclusive,
    // leaving 11.
    EXPECT_EQ(CronExpression("0 0 10 * * 5-8,3").CountOccurrences({2025, 1, 1}, {2025, 1, 17, 10}), 11);
    for (const char* broken : {"", "0 0 0 * *", "* 0 0 * * 1", "0 0 24 * * 1", "0 0 0 * * Mon"}) {
        EXPECT_THROW(CronExpression{broken}, std::invalid_argument) << broken;
    }
}

TEST(EventSchedule, WeekdaysWrapRoundTheWeekAndNoWeekdayMeansEverySeventhDay) {
    // 2025-01-01 is a Wednesday.
    const std::tuple<const char*, DateTime, int> cases[] = {
        {"0 0 0 * * -1", {2025, 1, 4}, 4}, {"0 0 0 * * -8--6", {2025, 1, 4}, 12}, {"0 0 0 * * 5-1", {2025, 1, 8}, 4}};
    for (const auto& [text, next, inJanuary] : cases) {
        const CronExpression cron(text);
        EXPECT_EQ(cron.GetNext({2025, 1, 1, 12}), next) << text;
        EXPECT_EQ(cron.CountOccurrences({2025, 1, 1}, {2025, 2, 1}), inJanuary) << text;
    }
}

TEST_F(Calendars, ANewSeasonKeepsTheMilestonesThatWereReachedButNotClaimed) {
    constexpr int kId = AstralVowEvent::EVENT_ID;
    SetRows<TEventSeason>({{1, kId, 1, {"all"}}});
    SetRows<TEventMilestoneReward>(
        {{"a", "all", 10, eItem::GEM, 1}, {"b", "all", 30, eItem::GEM, 2}, {"c", "all", 60, eItem::GEM, 3}});
    ApplyTables();
    AstralVowEvent& event = *Data().Event->AstralVow;
    event.StartSeason();
    event.TotalGachaCount = 55;
    event.ClaimMilestone("a");
    // A repeated start within the same season must keep the 55 draws and the claim, so milestone b
    // is still claimable.
    event.StartSeason();
    EXPECT_TRUE(event.HasClaimable());

    AdvanceClock(21 * kDay);
    event.StartSeason();
    // With 55 draws, a (10) was claimed and c (60) not reached, so just b with its 2 gems is
    // carried into the pending rewards.
    EXPECT_THAT(Data().Event->GetPendingRewards(kId), ElementsAre(testing::Field(&PendingEventReward::ItemCount, 2)));
    EXPECT_EQ(event.TotalGachaCount, 0);
    EXPECT_FALSE(event.IsMilestoneClaimed("a"));
}

TEST_F(Calendars, AMalformedScheduleSwitchesTheEventOffButNotTheGame) {
    // The row repeats by cron but gives no expressions. Its dates cover the test clock, so the
    // phase None comes from the bad schedule and not from the date.
    SetRows<TEventSchedule>({{.eventId = AstralVowEvent::EVENT_ID,
                              .startDate = "2025-01-01",
                              .endDate = "2099-01-01",
                              .repeatType = RepeatType::CRON}});
    ApplyTables();
    EXPECT_TRUE(_log.Contains("malformed"));
    EXPECT_EQ(Data().Event->AstralVow->GetPhase(), EventPhase::None);
    EXPECT_EQ(Data().Event->AstralVow->GetRemaining(), base::TimeSpan::Zero());
}

}  // namespace
}  // namespace game
