// A repeating calendar of thirty rewards, one per service day on which the player comes, with bonuses along the way.
// It records the claims; the popup grants the items.
#pragma once

#include "base/ordered_map.h"
#include "game/save/calendar.h"
#include "game/save/save_part.h"

namespace game {

struct TMonthlyRewardBonus;

class PlayerMonthlyReward final : public IPlayerDataBase {
public:
    static constexpr int DAY_COUNT = 30;

    PlayerMonthlyReward() : IPlayerDataBase(eUserData::MonthlyReward) {}

    int NextClaimDay() const { return ClaimedDayCount + 1; }
    bool IsDayClaimed(int day) const { return ClaimedDayCount >= day; }
    bool CanClaimToday() const;
    bool TryClaimDay();

    bool IsBonusReached(const TMonthlyRewardBonus& bonus) const;
    bool IsBonusClaimed(std::string_view id) const;
    bool IsBonusSelected(std::string_view id) const { return SelectedBonusReward.contains(id); }
    eItem GetSelectedReward(std::string_view id) const { return SelectedBonusReward.GetOr(id); }
    void SelectBonusReward(std::string_view id, eItem item);
    /// The caller checks that the bonus is reached and chosen.
    bool TryClaimBonus(std::string_view id);

    bool IsAllClaimed() const;
    /// Starts the next cycle, from the service day after everything was claimed.
    bool TryRenewCycle();
    bool HasRedDot() const;

    int ClaimedDayCount = 0;
    int64_t LastClaimServiceDay = Calendar::kNoDay;
    std::vector<std::string> ClaimedBonusIds;
    base::OrderedMap<std::string, eItem> SelectedBonusReward;
    int64_t CompletedServiceDay = Calendar::kNoDay;
    int CycleCount = 0;

    engine::Event<> OnDataChanged;

    QS_FIELDS(ClaimedDayCount, LastClaimServiceDay, ClaimedBonusIds, SelectedBonusReward, CompletedServiceDay,
              CycleCount)

private:
    bool IsRenewalDue() const;
    void OnClaimed();
    void OnChanged();
};

}  // namespace game
