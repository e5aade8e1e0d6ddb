/*
 * Pays for time away and sells wins for energy. The idle path turns the time since the last claim
 * into whole hours, and GetRewardBundle turns those into items from the normal and elite stage
 * rows; TryClaimReward grants that same bundle and restarts the time. The bought path checks count
 * and energy, then BuyWins grants the wins, takes the energy and reports the mission, after which
 * the caller counts the use. Both paths end in a save and a badge check, which must come after the
 * changes so that they are included.
 */
#include "game/social/patrol_manager.h"

#include "base/random.h"
#include "framework/module/time_system.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"

namespace game {
namespace {

constexpr int64_t kSecondsPerHour = 3600;

/// Added to the number of the hour, so that each chance is drawn apart from the others.
struct SeedOffsets {
    int traitStone = 0;
    int chip = 0;
};
// The four offsets lie a million apart, and a patrol uses one seed for each hour, so the draws
// would share seeds just after a million hours. Changing an offset changes the rewards of patrols
// that are already under way.
constexpr SeedOffsets kNormalSeeds{0, 3'000'000};
constexpr SeedOffsets kEliteSeeds{1'000'000, 2'000'000};

PlayerInfo& Info() {
    return *PDManager::Data().Info;
}

int64_t Now() {
    return framework::TimeSystem::Inst()->CurrentUnixTimestamp();
}

// The privilege is in percent: 25 gives a factor of 1.25, and 0 gives 1.
double PrivilegeFactor(std::string_view effect) {
    return 1 + SpecExtension::GetActivePrivilegeValue(Facade::Spec()->TPrivilege(), effect) / 100.0;
}

// Callers must expect null, for a stage that has no reward row.
const TStageReward* RewardsOfReachedStage(eStageType type) {
    const PlayerStage& stages = *PDManager::Data().Stage;
    const int stage = type == eStageType::ELITE ? stages.EliteClearedStage : stages.NormalClearedStage;
    return SpecExtension::GetByStage(Facade::Spec()->TStageReward(), stage, type);
}

// Dropping empty amounts here lets an empty bundle mean that nothing was earned, which
// TryClaimReward relies on.
void AddAny(RewardBundle& bundle, eItem type, int64_t amount) {
    if (type != eItem::NONE && amount > 0) bundle.Add(type, amount);
}

/// The draws depend only on the last claim and the hour, so the preview and the claim agree, and waiting only adds.
int CountLuckyHours(int64_t hours, int seedOffset, float chance) {
    // The claim time in whole hours starts the seeds. A last claim at 7,200,000 seconds is hour
    // 2000; with an offset of 3,000,000, three hours use the seeds 3,002,000 to 3,002,002. A
    // fourth hour adds a seed and leaves the first three draws as they were.
    const int64_t firstSeed = Info().LastPatrolRewardTimeSec / kSecondsPerHour + seedOffset;
    int count = 0;
    for (int64_t hour = 0; hour < hours; ++hour) count += base::Random(firstSeed + hour).NextDouble() < chance;
    return count;
}

void AddIdleRewards(RewardBundle& bundle, eStageType type, SeedOffsets seeds, int64_t hours) {
    const TStageReward* row = RewardsOfReachedStage(type);
    if (!row) return;
    const auto earned = [hours](int perHour) {
        // Four hours at 10 an hour with a factor of 1.25 give 50. The factor applies to gold and
        // tower scrolls; the hourly draws below go without it.
        return base::SaturateCast<int64_t>(PatrolManager::PatrolRewardMult() * static_cast<double>(hours * perHour));
    };
    AddAny(bundle, eItem::GOLD, earned(row->patrol_gold));
    AddAny(bundle, eItem::RANDOM_TOWER, earned(row->patrol_tower_scroll));
    AddAny(bundle, eItem::TRAIT_STONE, CountLuckyHours(hours, seeds.traitStone, row->patrol_trait_stone));
    AddAny(bundle, row->patrol_chip_id, CountLuckyHours(hours, seeds.chip, row->patrol_chip_chance));
}

/// What `wins` wins of the stage pay; its two lists are paid once. Each win has a tower box of its own.
RewardBundle WinRewards(const TStageReward& row, int64_t wins, eItem towerBox) {
    const RewardBundle lists[] = {
        RewardBundleUtil::CreateRewardBundle(row.stage_reward_type, row.stage_reward_value),
        RewardBundleUtil::CreateRewardBundle(row.stage_clear_reward_type, row.stage_clear_reward_value)};
    RewardBundle bundle = RewardBundleUtil::MergeRewardBundles(lists);
    // The number of wins is 64 bits wide, so these products are worked out in 64 bits as well.
    AddAny(bundle, eItem::GOLD, wins * row.gold);
    // Three wins with a random_tower of 2 make three additions of 2 and not one of 6.
    for (int64_t win = 0; win < wins; ++win) AddAny(bundle, towerBox, row.random_tower);
    AddAny(bundle, eItem::TRAIT_STONE, wins * row.trait_stone);
    AddAny(bundle, eItem::RANDOM_EQUIPMENT_SCROLL, wins * row.random_equipment_scroll);
    AddAny(bundle, eItem::EXP, wins * row.exp);
    AddAny(bundle, row.chip_reward, wins * row.chip_count);
    AddAny(bundle, row.equipment_reward, wins * row.equipment_count);
    return bundle;
}

void GrantAndShow(const RewardBundle& bundle, std::string_view at) {
    RewardBundle granted;
    // Each Add also writes to `granted`, and the screen shows that, not the bundle that was asked
    // for.
    for (const RewardData& reward : bundle.rewards) ItemSystem::Add(reward.Type(), reward.Amount(), at, at, &granted);
    ItemSystem::ShowReward(granted);
}

void SaveAndCheckBadge() {
    // The save is started and not awaited, so a claim returns before its outcome is known.
    PDManager::SaveImmediately().Forget();
    RequestBadgeCheck(eRedDotFlag::PATROL);
}

/// False, with nothing spent, when the stage has no rewards.
bool BuyWins(int multiplier, eItem towerBox, std::string_view at) {
    // Looked up before anything is granted or spent, which is what lets a caller treat false as no
    // change. The energy is not checked here; the callers do that first.
    const TStageReward* row = RewardsOfReachedStage(eStageType::NORMAL);
    if (!row) return false;
    GrantAndShow(WinRewards(*row, std::max(multiplier, 1), towerBox), at);
    ItemSystem::Use(eItem::ENERGY, PatrolManager::GetFastPatrolEnergyCost(multiplier), at, at);
    // One purchase is one report, whatever the multiplier.
    MissionConditionManager::ReportMission(eMissionType::PATROL_QUICK, 1);
    return true;
}

// The daily patrols differ from the fast one in the tower box that they pass to BuyWins.
bool ClaimQuickPatrolReward(std::string_view at, int multiplier) {
    return BuyWins(multiplier, eItem::RANDOM_TOWER_EQUAL, at);
}

}  // namespace

void PatrolManager::OnInitialize() {
    // Zero stands for no claim yet. Left so, the time would count from 1970 and the first claim
    // would pay the full maximum. The save must be loaded by now.
    if (Info().LastPatrolRewardTimeSec == 0) Info().SetLastPatrolRewardTimeSec(Now());
}

int64_t PatrolManager::MaxPatrolSec() {
    const double factor = std::max(PrivilegeFactor("patrolTime"), 1.0);
    // With an option of 12 hours and a privilege of 50 percent this is 1.5 * 12 * 3600 = 64,800
    // seconds. The factor is held at 1 or more, so a privilege can't shorten the patrol.
    return base::SaturateCast<int64_t>(factor * SpecCall::OptionInt(eOption::MAX_PATROL_HOUR) * kSecondsPerHour);
}

double PatrolManager::PatrolRewardMult() {
    return PrivilegeFactor("patrolReward");
}

int64_t PatrolManager::GetPatrolTimeSec() {
    return std::min(Now() - Info().LastPatrolRewardTimeSec, MaxPatrolSec());
}

void PatrolManager::GetRewardBundle(RewardBundle& bundle) {
    bundle.rewards.clear();
    // Division drops the part hour: 7,199 seconds are 1 hour. Less than an hour, or a negative
    // time, leaves the bundle empty.
    const int64_t hours = GetPatrolTimeSec() / kSecondsPerHour;
    if (hours < 1) return;
    AddIdleRewards(bundle, eStageType::NORMAL, kNormalSeeds, hours);
    AddIdleRewards(bundle, eStageType::ELITE, kEliteSeeds, hours);
    bundle.SortByRarityDesc();
}

bool PatrolManager::TryClaimReward() {
    RewardBundle earned;
    GetRewardBundle(earned);
    // Returns before the time is restarted, so a claim that is too early does not cost the wait so
    // far.
    if (earned.Empty()) return false;
    // Must follow GetRewardBundle, because both the hours and the seeds of the draws come from the
    // last claim time.
    Info().SetLastPatrolRewardTimeSec(Now());
    GrantAndShow(earned, "patrol");
    SaveAndCheckBadge();
    return true;
}

int PatrolManager::FastPatrolEnergyCost() {
    return SpecCall::OptionInt(eOption::FAST_PATROL_ENERGY_COST);
}

int PatrolManager::QuickPatrolNormalCountMax() {
    return SpecCall::OptionInt(eOption::QUICK_PATROL_NORMAL_COUNT_MAX);
}

int PatrolManager::QuickPatrolADCountMax() {
    return SpecCall::OptionInt(eOption::QUICK_PATROL_AD_COUNT_MAX);
}

int64_t PatrolManager::EnableMultPatrolEnergy() {
    return SpecCall::OptionInt(eOption::ENABLE_MULT_PATROL_ENERGY);
}

int64_t PatrolManager::AutoMultPatrolEnergy() {
    return SpecCall::OptionInt(eOption::AUTO_MULT_PATROL_ENERGY);
}

int64_t PatrolManager::CurrentEnergy() {
    return ItemSystem::GetAmount(eItem::ENERGY);
}

bool PatrolManager::CanUseQuickPatrolMultiplier() {
    return PDManager::IsSpecialPremium() && CurrentEnergy() >= EnableMultPatrolEnergy();
}

bool PatrolManager::CanAutoSelectMaxMultiplier() {
    return PDManager::IsSpecialPremium() && CurrentEnergy() >= AutoMultPatrolEnergy();
}

bool PatrolManager::HasQuickPatrolNormalCount() {
    // The infinite patrol lifts the limit of the normal count; the ad count keeps its own.
    return PDManager::IsPatrolInfinity() || Info().QuickPatrolCountNormal < QuickPatrolNormalCountMax();
}

bool PatrolManager::HasQuickPatrolADCount() {
    return Info().QuickPatrolCountAD < QuickPatrolADCountMax();
}

bool PatrolManager::HasFastPatrolEnergy(int multiplier) {
    // The energy must cover the whole multiplied cost: at 5 a patrol, a multiplier of 3 needs 15.
    return ItemSystem::CanUse(eItem::ENERGY, GetFastPatrolEnergyCost(multiplier));
}

bool PatrolManager::CanQuickPatrolNormal(int multiplier) {
    return HasQuickPatrolNormalCount() && HasFastPatrolEnergy(multiplier);
}

bool PatrolManager::CanQuickPatrolAD(int multiplier) {
    return HasQuickPatrolADCount() && HasFastPatrolEnergy(multiplier);
}

bool PatrolManager::TryClaimQuickPatrolNormal(int multiplier) {
    // The order matters: the claim spends and grants, so it may run just after the check has
    // passed. The count is touched once it has succeeded, and once per claim, even for a
    // multiplier of 3.
    if (!CanQuickPatrolNormal(multiplier) || !ClaimQuickPatrolReward("quick_patrol_normal", multiplier)) return false;
    Info().AddQuickPatrolCountNormal();
    // A player who is shown no ads must still be able to finish the missions that count them.
    if (PDManager::IsAdRemove()) MissionConditionManager::ReportMission(eMissionType::CLAIM_AD_REWARD, multiplier);
    SaveAndCheckBadge();
    return true;
}

bool PatrolManager::TryClaimQuickPatrolAD(int multiplier) {
    if (!CanQuickPatrolAD(multiplier) || !ClaimQuickPatrolReward("quick_patrol_ad", multiplier)) return false;
    Info().AddQuickPatrolCountAD();
    SaveAndCheckBadge();
    return true;
}

bool PatrolManager::TryClaimFastReward() {
    // No daily count is read or raised here; energy alone limits this patrol.
    if (!CanFastPatrol() || !BuyWins(1, eItem::RANDOM_TOWER, "fast_patrol")) return false;
    SaveAndCheckBadge();
    return true;
}

}  // namespace game
