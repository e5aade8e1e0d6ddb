/*
 * Runs the seasons of one pass, from gaining exp to claiming level rewards and starting over.
 * Claims rest on EarnedCells, which lists the reached, unlocked and unclaimed rewards;
 * ClaimableCells closes that list to the player once the season is over. SettleExpire then moves
 * what was left into the pending lists, and GrantPendingExpiredReward pays it out and resets the
 * pass. Progress made while that claim is awaited gathers in separate pending fields and becomes
 * the start of the next season.
 */
#include "game/economy/passes/pass_data.h"

#include "base/format.h"
#include "base/strings.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/passes/pass_spec_extension.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"

namespace game {
namespace {

RowList<TPassLevel> LevelsOf(int passId) {
    return SpecExtension::GetByPassId(Facade::Spec()->TPassLevel(), passId);
}

// The deduced type carries the constness of the pass: IsClaimed gets a read-only list, while Grant
// and ResetForRestart get one they can change.
auto& ClaimedLevels(auto& pass, ePassTrack track) {
    return track == ePassTrack::PREMIUM ? pass.ClaimedPremium
           : track == ePassTrack::PAID  ? pass.ClaimedPaid
                                        : pass.ClaimedFree;
}

int ToExp(int64_t value) {
    return base::SaturateCast<int>(static_cast<double>(value));
}

}  // namespace

const TPass* PassData::Spec() const {
    return Facade::Spec()->TPass().Get(PassId);
}

int64_t PassData::EndAtSec() const {
    return IsPermanent() ? kUnlimited : SaturatingAdd(StartedAtSec, DurationSec);
}

int64_t PassData::GetRemainSec(int64_t nowSec) const {
    // A pass that has not started reports unlimited time, not 0; 0 means that the season has run
    // out.
    return !IsStarted() || IsPermanent() ? kUnlimited : std::max<int64_t>(0, EndAtSec() - nowSec);
}

bool PassData::IsCooldownOver(int64_t nowSec) const {
    // An ExpiredAtSec of 0 means that no expiry is recorded, so there is no cooldown to be over.
    return ExpiredAtSec >= 1 && Spec() && nowSec >= SaturatingAdd(ExpiredAtSec, Spec()->coolTime);
}

int PassData::MaxLevel() const {
    return SpecExtension::GetMaxLevel(Facade::Spec()->TPassLevel(), PassId);
}

int PassData::GetCurrentLevel() const {
    int level = 0;
    // Stops at the first row out of reach, so the rows must come in rising order of exp. With
    // levels 1, 2 and 3 at 0, 100 and 250 exp, 180 exp gives level 2. Below the first row the
    // level is 0.
    for (const TPassLevel* row : LevelsOf(PassId)) {
        if (row->exp > CurrentExp) break;
        level = row->level;
    }
    return level;
}

bool PassData::ApplyProgress(ePassProgressType type, int64_t value) {
    // A maximum type reports a total reached, the others an amount to add. At 40 exp, a value of
    // 30 leaves a maximum type at 40 and returns false, but takes an adding type to 70 and returns
    // true. During a wait for the expired claim, maximum types are refused and added amounts go to
    // PendingExp.
    const bool isMaximum = PassProgress::IsTrackMax(type);
    if (isMaximum && IsAwaitingExpiredClaim()) return false;

    int& exp = IsAwaitingExpiredClaim() ? PendingExp : CurrentExp;
    const int updated = isMaximum ? std::max(exp, ToExp(value)) : ToExp(SaturatingAdd(exp, value));
    return std::exchange(exp, updated) != updated;
}

bool PassData::TryGrantQuestAllDaily(int64_t today) {
    int64_t& grantedDay = IsAwaitingExpiredClaim() ? PendingQuestAllGrantedDay : QuestAllGrantedDay;
    // The day is recorded only if the exp changed, so a grant without effect does not use up the
    // day.
    if (grantedDay == today || !ApplyProgress(ePassProgressType::QuestAll, 1)) return false;
    grantedDay = today;
    return true;
}

bool PassData::IsTrackUnlocked(ePassTrack track) const {
    return track == ePassTrack::FREE || (track == ePassTrack::PAID && IsPaidUnlocked) ||
           (track == ePassTrack::PREMIUM && IsPremiumUnlocked);
}

void PassData::SetTrackUnlocked(ePassTrack track) {
    // Also keeps a repeated unlock from adding the same rewards to the pending lists twice.
    if (IsTrackUnlocked(track)) return;
    // The flags must be set before KeepForExpiredClaim, since EarnedCells returns nothing for a
    // closed track.
    if (track == ePassTrack::PAID) IsPaidUnlocked = true;
    if (track == ePassTrack::PREMIUM) IsPremiumUnlocked = true;
    // The payment came after the season's end. The reset will close the track again, so its rewards join those waiting.
    if (IsAwaitingExpiredClaim()) KeepForExpiredClaim(track);
}

bool PassData::IsClaimed(ePassTrack track, int level) const {
    return Contains(ClaimedLevels(*this, track), level);
}

ePassSlotState PassData::GetSlotState(ePassTrack track, const TPassLevel* spec) const {
    if (!spec || !PassSpecExtension::HasReward(*spec, track)) return ePassSlotState::NONE;
    // The order of the tests ranks the states: a claimed slot stays claimed whatever the track's
    // state, and a slot both locked and unreached shows as locked.
    if (IsClaimed(track, spec->level)) return ePassSlotState::CLAIMED;
    if (!IsTrackUnlocked(track)) return ePassSlotState::LOCKED;
    return GetCurrentLevel() < spec->level ? ePassSlotState::UNREACHED : ePassSlotState::CLAIMABLE;
}

std::vector<PassData::Cell> PassData::EarnedCells(ePassTrack track) const {
    std::vector<Cell> cells;
    // The season's end is deliberately not tested here, because KeepForExpiredClaim needs these
    // cells after it. Claims by the player get that test from ClaimableCells.
    if (!IsStarted() || !IsTrackUnlocked(track)) return cells;

    const int currentLevel = GetCurrentLevel();
    // With rows of levels 1, 2, 2 and 3, the second row of level 2 is passed over, even if the
    // first one is already claimed or holds no reward for this track.
    int previousLevel = 0;
    for (const TPassLevel* row : LevelsOf(PassId)) {
        // Only a level's first row counts.
        if (row->level <= previousLevel || row->level > currentLevel) continue;
        previousLevel = row->level;
        if (!IsClaimed(track, row->level) && PassSpecExtension::HasReward(*row, track)) cells.push_back({track, row});
    }
    return cells;
}

std::vector<PassData::Cell> PassData::ClaimableCells() const {
    std::vector<Cell> cells;
    // The clock alone closes claiming, even before SettleExpire has run.
    if (IsExpired(Calendar::Now()) || IsAwaitingExpiredClaim()) return cells;
    for (const ePassTrack track : TrackList) std::ranges::copy(EarnedCells(track), std::back_inserter(cells));
    return cells;
}

bool PassData::CanClaim(ePassTrack track, int level) const {
    return std::ranges::any_of(ClaimableCells(),
                               [&](const Cell& cell) { return cell.track == track && cell.row->level == level; });
}

bool PassData::TryClaim(ePassTrack track, int level) {
    return Claim([&](const Cell& cell) { return cell.track == track && cell.row->level == level; });
}

bool PassData::TryClaimLevel(int level) {
    return Claim([&](const Cell& cell) { return cell.row->level == level; });
}

bool PassData::TryClaimAll() {
    return Claim([](const Cell&) { return true; });
}

bool PassData::Claim(const std::function<bool(const Cell&)>& isWanted) {
    const std::vector<Cell> cells = ClaimableCells();
    if (std::ranges::none_of(cells, isWanted)) return false;

    RewardBundle granted;
    int remainingCount = static_cast<int>(cells.size());
    for (const Cell& cell : cells) {
        // The count passed on is what remains claimable after this cell: claiming two of five
        // cells logs 4 and then 3.
        if (isWanted(cell)) Grant(cell, --remainingCount, granted);
    }
    PDManager::RequestSave(eUserData::Pass);
    RequestBadgeCheck(eRedDotFlag::PASS);
    ItemSystem::ShowReward(granted);
    return true;
}

void PassData::Grant(const Cell& cell, int remainingCount, RewardBundle& granted) {
    const int level = cell.row->level;
    const std::string atDetail = base::Format("{0}/{1}/{2}", PassId, cell.track, level);
    const RewardBundle rewards = PassSpecExtension::GetRewards(cell.row, cell.track);

    std::vector<std::string> reported;
    for (const RewardData& reward : rewards.rewards) {
        ItemSystem::Add(reward.Type(), reward.Amount(), "pass", atDetail, &granted);
        reported.push_back(base::Format("{0}:{1}", reward.Spec()->type_string, reward.Amount()));
    }
    // This entry is what keeps EarnedCells from listing the cell again.
    ClaimedLevels(*this, cell.track).push_back(level);
    LogManager::Inst()->PASS_REWARD_CLAIM(PassId, base::EnumName(cell.track), level, base::Join(reported, ";"),
                                          std::to_string(remainingCount));
}

void PassData::SettleExpire(int64_t expiredAtSec) {
    // The rewards must be copied before any reset, which clears the unlocks, exp and claims they
    // are worked out from. If something is pending, the reset is left to
    // GrantPendingExpiredReward.
    for (const ePassTrack track : TrackList) KeepForExpiredClaim(track);
    if (!HasPendingExpiredReward()) ResetForRestart();
    ExpiredAtSec = expiredAtSec;
}

void PassData::KeepForExpiredClaim(ePassTrack track) {
    for (const Cell& cell : EarnedCells(track)) {
        const RewardBundle rewards = PassSpecExtension::GetRewards(cell.row, track);
        for (const RewardData& reward : rewards.rewards) {
            // The two lists are read back by index, so each item needs its amount pushed along
            // with it. The level is not marked as claimed, so a second call for the same track
            // would add its rewards again.
            PendingExpiredItems.push_back(reward.Type());
            PendingExpiredAmounts.push_back(reward.Amount());
        }
    }
}

void PassData::GrantPendingExpiredReward() {
    if (!HasPendingExpiredReward()) return;

    RewardBundle granted;
    // Should the saved lists differ in length, only complete pairs are granted and the surplus is
    // dropped by the clearing below.
    for (size_t i = 0; i < std::min(PendingExpiredItems.size(), PendingExpiredAmounts.size()); ++i) {
        ItemSystem::Add(PendingExpiredItems[i], PendingExpiredAmounts[i], "pass_expired", std::to_string(PassId),
                        &granted);
    }
    PendingExpiredItems.clear();
    PendingExpiredAmounts.clear();

    // The reset zeroes both pending values, so they are copied out first. A PendingExp of 30
    // becomes the next season's opening CurrentExp, and the carried day stops the daily quest
    // grant from being given twice on that day.
    const int carriedExp = PendingExp;
    const int64_t carriedDay = PendingQuestAllGrantedDay;
    ResetForRestart();
    CurrentExp = carriedExp;
    QuestAllGrantedDay = carriedDay;
    PDManager::RequestSave(eUserData::Pass);
    ItemSystem::ShowReward(granted);
}

void PassData::ResetForRestart() {
    // ExpiredAtSec is left alone, because IsCooldownOver still counts from it after the reset.
    StartedAtSec = DurationSec = 0;
    CurrentExp = PendingExp = 0;
    IsPaidUnlocked = IsPremiumUnlocked = false;
    QuestAllGrantedDay = PendingQuestAllGrantedDay = Calendar::kNoDay;
    for (const ePassTrack track : TrackList) ClaimedLevels(*this, track).clear();
}

void PassData::MarkShopViewed() {
    if (!HasUnviewedShopSeason()) return;
    // A viewed season is remembered by its start time.
    ShopViewedStartedAtSec = StartedAtSec;
    PDManager::RequestSave(eUserData::Pass);
    RequestBadgeCheck(eRedDotFlag::SHOP);
}

}  // namespace game
