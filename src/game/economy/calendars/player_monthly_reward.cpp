/*
 * Records a cycle of daily claims and bonus claims. Both kinds of claim end in OnClaimed, which
 * notes the service day on which nothing was left to take; that note is what allows TryRenewCycle
 * to start over on a later day. OnChanged is the shared last step that tells listeners, checks the
 * badge and saves.
 */
#include "game/economy/calendars/player_monthly_reward.h"

#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"

namespace game {

bool PlayerMonthlyReward::CanClaimToday() const {
    // A missed day costs nothing but time, since the count moves only with a claim. A last claim
    // dated after today blocks as well.
    return ClaimedDayCount < DAY_COUNT && LastClaimServiceDay < Calendar::ServiceToday();
}

bool PlayerMonthlyReward::TryClaimDay() {
    if (!CanClaimToday()) return false;
    ++ClaimedDayCount;
    LastClaimServiceDay = Calendar::ServiceToday();
    OnClaimed();
    return true;
}

bool PlayerMonthlyReward::IsBonusReached(const TMonthlyRewardBonus& bonus) const {
    return ClaimedDayCount >= bonus.RequiredDay;
}

bool PlayerMonthlyReward::IsBonusClaimed(std::string_view id) const {
    return Contains(ClaimedBonusIds, id);
}

void PlayerMonthlyReward::SelectBonusReward(std::string_view id, eItem item) {
    SelectedBonusReward[std::string(id)] = item;
    // A choice is no claim and cannot complete the cycle, so OnClaimed is passed over; choosing
    // again replaces the item.
    OnChanged();
}

bool PlayerMonthlyReward::TryClaimBonus(std::string_view id) {
    if (IsBonusClaimed(id)) return false;
    ClaimedBonusIds.emplace_back(id);
    OnClaimed();
    return true;
}

bool PlayerMonthlyReward::IsAllClaimed() const {
    return ClaimedDayCount >= DAY_COUNT &&
           std::ranges::all_of(Facade::Spec()->TMonthlyRewardBonus().All(),
                               [this](const auto& bonus) { return IsBonusClaimed(bonus.Id); });
}

bool PlayerMonthlyReward::IsRenewalDue() const {
    // Completed on service day 100, the cycle can be renewed from day 101. A negative value means
    // it is not complete.
    return CompletedServiceDay >= 0 && Calendar::ServiceToday() > CompletedServiceDay;
}

bool PlayerMonthlyReward::TryRenewCycle() {
    if (!IsRenewalDue()) return false;
    ClaimedDayCount = 0;
    // If the completed day stayed, the renewal would remain due and the next call would wipe the
    // new cycle.
    LastClaimServiceDay = CompletedServiceDay = Calendar::kNoDay;
    ClaimedBonusIds.clear();
    SelectedBonusReward.clear();
    ++CycleCount;
    OnChanged();
    return true;
}

bool PlayerMonthlyReward::HasRedDot() const {
    const auto isWaiting = [this](const TMonthlyRewardBonus& bonus) {
        return IsBonusReached(bonus) && !IsBonusClaimed(bonus.Id);
    };
    return IsRenewalDue() || CanClaimToday() ||
           std::ranges::any_of(Facade::Spec()->TMonthlyRewardBonus().All(), isWaiting);
}

void PlayerMonthlyReward::OnClaimed() {
    // Either the last day or the last bonus can complete the cycle. The day is set before
    // OnChanged, so that listeners and the save see it.
    if (CompletedServiceDay < 0 && IsAllClaimed()) CompletedServiceDay = Calendar::ServiceToday();
    OnChanged();
}

void PlayerMonthlyReward::OnChanged() {
    OnDataChanged.Dispatch();
    RequestBadgeCheck(eRedDotFlag::MONTHLY_REWARD);
    SaveAtOnce();
}

}  // namespace game
