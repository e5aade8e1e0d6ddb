// The live events and what the player has done in their seasons. No timer changes the season: the screens call
// StartSeason. They also grant the items; these records only remember.
#pragma once

#include "game/economy/events/event_scheduler.h"
#include "game/save/save_part.h"

namespace game {

enum class eEventType;
struct TEventMilestoneReward;

class EventBase {
public:
    virtual ~EventBase() = default;

    virtual int EventId() const = 0;
    /// Without a sound schedule the event stays in phase None.
    void Initialize();
    eEventType EventType() const;

    // Without a moment, these read the game clock.
    EventPhase GetPhase(base::DateTime now = Now()) const;
    SeasonInfo GetCurrentSeason(base::DateTime now = Now()) const;
    /// The season's end or the next one's start; the earliest date when there is neither.
    base::DateTime GetNextResetTime(base::DateTime now = Now()) const;
    base::TimeSpan GetRemaining(base::DateTime now = Now()) const;

    bool HasUnviewedSeason() const;
    void MarkShopViewed();
    /// Rolls over when a newer season is running than the one last played.
    void StartSeason();

    int LastPlayedSeason = 0;
    int LastViewedShopSeason = 0;

protected:
    virtual void OnSeasonStart(int seasonNumber) { LastPlayedSeason = seasonNumber; }

private:
    static base::DateTime Now();
    const EventScheduler* Scheduler() const;

    std::optional<EventScheduler> _scheduler;
};

/// A draw board with a free draw each day, and milestones for the season's number of draws.
class AstralVowEvent final : public EventBase {
public:
    static constexpr int EVENT_ID = 10001;

    int EventId() const override { return EVENT_ID; }

    bool CanFreeDraw() const { return DailyFreeCount < 1; }
    void UseFreeDraw();
    void ResetDailyFree();
    bool IsMilestoneClaimed(std::string_view id) const;
    void ClaimMilestone(std::string_view id);
    bool HasClaimable() const { return !ClaimableMilestones().empty(); }
    /// The seasons' rows repeat in a cycle.
    std::vector<const TEventMilestoneReward*> GetMilestonesForSeason(int seasonNumber) const;

    int TotalGachaCount = 0;
    int LuckyStack = 0;  ///< Draws since the last jackpot. It outlasts the season.
    int DailyFreeCount = 0;
    std::vector<std::string> ClaimedMilestoneIds;

    QS_FIELDS(TotalGachaCount, LuckyStack, DailyFreeCount, ClaimedMilestoneIds, LastPlayedSeason, LastViewedShopSeason)

private:
    void OnSeasonStart(int seasonNumber) override;
    std::vector<const TEventMilestoneReward*> ClaimableMilestones() const;
};

struct WeeklyRankingEvent {
    int Score = 0;

    QS_FIELDS(Score)
};

/// A milestone that was reached but not claimed when its season ended.
struct PendingEventReward {
    int EventId = 0;
    eItem ItemId{};
    int ItemCount = 0;

    QS_FIELDS(EventId, ItemId, ItemCount)
};

class PlayerEvent final : public IPlayerDataBase {
public:
    PlayerEvent() : IPlayerDataBase(eUserData::Event) {}

    void InitData() override;

    std::shared_ptr<EventBase> GetEvent(int eventId) const;
    std::shared_ptr<EventBase> GetEvent(eEventType type) const;
    bool HasPendingReward(int eventId) const { return !GetPendingRewards(eventId).empty(); }
    std::vector<PendingEventReward> GetPendingRewards(int eventId) const;
    void AddPendingReward(int eventId, eItem itemId, int itemCount);
    void ClearPendingRewards(int eventId);

    WeeklyRankingEvent RankingEvent;
    std::shared_ptr<AstralVowEvent> AstralVow = std::make_shared<AstralVowEvent>();
    std::vector<PendingEventReward> PendingRewards;

    QS_FIELDS(RankingEvent, AstralVow, PendingRewards)

private:
    SharedList<EventBase> _eventCache;
};

}  // namespace game
