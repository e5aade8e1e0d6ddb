// One pass of the player: its season, its experience, the tracks that were bought and the rewards that were claimed.
// When a season ends, the rewards that were earned but not claimed wait here until the player next opens the passes;
// progress made meanwhile is kept for the next season.
#pragma once

#include "game/gamedata/lobby_enums.h"
#include "game/save/calendar.h"
#include "game/save/save_part.h"

namespace game {

class RewardBundle;
struct TPass;
struct TPassLevel;

/// The state of one reward cell: one level on one track.
QS_ENUM(ePassSlotState, NONE, UNREACHED, LOCKED, CLAIMABLE, CLAIMED);

class PassData {
public:
    static constexpr ePassTrack TrackList[] = {ePassTrack::FREE, ePassTrack::PAID, ePassTrack::PREMIUM};

    const TPass* Spec() const;
    bool IsStarted() const { return StartedAtSec > 0; }
    bool IsPermanent() const { return DurationSec < 1; }
    int64_t EndAtSec() const;
    bool IsExpired(int64_t nowSec) const { return IsStarted() && nowSec >= EndAtSec(); }
    bool IsRunning(int64_t nowSec) const { return IsStarted() && !IsExpired(nowSec); }
    int64_t GetRemainSec(int64_t nowSec) const;
    bool IsCooldownOver(int64_t nowSec) const;

    int MaxLevel() const;
    int GetCurrentLevel() const;
    /// True when the stored experience changed.
    bool ApplyProgress(ePassProgressType type, int64_t value);
    bool TryGrantQuestAllDaily(int64_t today);

    bool IsTrackUnlocked(ePassTrack track) const;
    void SetTrackUnlocked(ePassTrack track);
    bool IsClaimed(ePassTrack track, int level) const;
    /// Looks at neither the season's start nor its end.
    ePassSlotState GetSlotState(ePassTrack track, const TPassLevel* spec) const;
    bool CanClaim(ePassTrack track, int level) const;
    bool HasClaimable() const { return !ClaimableCells().empty(); }
    // Each shows what it has granted.
    bool TryClaim(ePassTrack track, int level);
    bool TryClaimLevel(int level);
    bool TryClaimAll();

    void SettleExpire(int64_t expiredAtSec);
    bool HasPendingExpiredReward() const { return !PendingExpiredItems.empty(); }
    bool IsAwaitingExpiredClaim() const { return ExpiredAtSec >= 1 && HasPendingExpiredReward(); }
    void GrantPendingExpiredReward();
    void ResetForRestart();

    bool HasUnviewedShopSeason() const { return IsStarted() && StartedAtSec != ShopViewedStartedAtSec; }
    void MarkShopViewed();

    int PassId = 0;
    int64_t StartedAtSec = 0;
    int64_t DurationSec = 0;
    int CurrentExp = 0;
    bool IsPaidUnlocked = false;
    bool IsPremiumUnlocked = false;
    std::vector<int> ClaimedFree;
    std::vector<int> ClaimedPaid;
    std::vector<int> ClaimedPremium;
    int64_t ExpiredAtSec = 0;  ///< The end of the last season, until the next one starts.
    std::vector<eItem> PendingExpiredItems;
    std::vector<int64_t> PendingExpiredAmounts;
    int64_t ShopViewedStartedAtSec = 0;
    int64_t QuestAllGrantedDay = Calendar::kNoDay;
    int PendingExp = 0;
    int64_t PendingQuestAllGrantedDay = Calendar::kNoDay;

    QS_FIELDS(PassId, StartedAtSec, DurationSec, CurrentExp, IsPaidUnlocked, IsPremiumUnlocked, ClaimedFree,
              ClaimedPaid, ClaimedPremium, ExpiredAtSec, PendingExpiredItems, PendingExpiredAmounts,
              ShopViewedStartedAtSec, QuestAllGrantedDay, PendingExp, PendingQuestAllGrantedDay)

private:
    struct Cell {
        ePassTrack track;
        const TPassLevel* row;
    };

    /// Reached, on an open track and not claimed, whether or not the season has ended.
    std::vector<Cell> EarnedCells(ePassTrack track) const;
    std::vector<Cell> ClaimableCells() const;
    bool Claim(const std::function<bool(const Cell&)>& isWanted);
    void Grant(const Cell& cell, int remainingCount, RewardBundle& granted);
    void KeepForExpiredClaim(ePassTrack track);
};

}  // namespace game
