/*
 * Changes the account's saved progress and counters, and requests a save with each change made
 * during play. Experience runs through AddExp, which raises the level and records the range of
 * levels whose rewards are still owed until SettlePendingLevelUp closes it. The daily mission
 * counters are reached through one table, shared by the code that adds to them and the code that
 * resets them.
 */
#include "game/save/player_info.h"

#include "game/analytics/log_manager.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/player_data.h"

namespace game {
namespace {

// A counter listed here is both counted by AddMissionAccCount and cleared by ResetMissionAccCount.
// List a type once, since each matching row is added to.
constexpr std::pair<eMissionType, int64_t PlayerInfo::*> kDailyMissionCounters[] = {
    {eMissionType::USE_ENERGY_COUNT, &PlayerInfo::UseEnergyCount},
    {eMissionType::EQUIP_CHIP, &PlayerInfo::EquipChipCount},
    {eMissionType::UPGRADE_RESEARCH, &PlayerInfo::UpgradeResearchCount},
    {eMissionType::UPGRADE_SKILL, &PlayerInfo::UpgradeSkillCount},
    {eMissionType::UPGRADE_GEAR, &PlayerInfo::UpgradeGearCount},
    {eMissionType::PATROL_QUICK, &PlayerInfo::PatrolQuickCount},
    {eMissionType::CONSUME_ENERGY, &PlayerInfo::ConsumeEnergyCount},
    {eMissionType::CLAIM_AD_REWARD, &PlayerInfo::ClaimAdRewardCount},
    {eMissionType::CHALLENGE_ELITE, &PlayerInfo::ChallengeEliteCount},
};

}  // namespace

void PlayerInfo::CreateData() {
    AppFirstDay = Calendar::Now();
    // Set back by the default patrol hours, so a new account starts with that much patrol time
    // behind it.
    LastPatrolRewardTimeSec =
        AppFirstDay - SpecCall::OptionInt(eOption::DEFAULT_PATROL_HOUR) * Calendar::kSecondsPerHour;
    LogManager::UserPropertySetOnce("install_date",
                                    base::DateTime::FromUnixSeconds(AppFirstDay).ToString(LogManager::TIME_PATTERN));
}

void PlayerInfo::UpdateLevelMetaData() {
    const auto& levels = Facade::Spec()->TUserLevel();
    MaxLevel = MaxOf(levels.All(), &TUserLevel::level);
    const TUserLevel* row = SpecExtension::GetByLevel(levels, UserLevel);
    // MaxLevel is set first because IsMaxLevel reads it. At the top level no experience is needed,
    // so NeedExp is 0.
    NeedExp = row && !IsMaxLevel() ? row->exp : 0;
}

void PlayerInfo::AddExp(int64_t amount) {
    if (IsMaxLevel()) return;

    const int startLevel = UserLevel;
    Accumulate(Exp, amount);
    // NeedExp changes with each level, so it is reloaded inside the loop. If level 1 needs 100 and
    // level 2 needs 200, 350 experience leads to level 3 with 50 left.
    while (!IsMaxLevel() && Exp >= NeedExp) {
        Exp -= NeedExp;
        ++UserLevel;
        UpdateLevelMetaData();
    }
    if (IsMaxLevel()) Exp = 0;

    if (UserLevel > startLevel) {
        // The start is kept while rewards are owed: going from 3 to 4 and then to 6 leaves 3 to 6
        // pending.
        if (PendingLevelUpFrom < 0) PendingLevelUpFrom = startLevel;
        PendingLevelUpTo = UserLevel;
        OnLevelUp.Dispatch();
        Root().Pass->OnProgress(ePassProgressType::Level, UserLevel);
    }
    OnExpChanged.Dispatch();
    RequestSave();
}

void PlayerInfo::SettlePendingLevelUp(int rewardedUpToLevel) {
    // The start only moves forward. With 3 to 6 pending, settling up to 5 leaves 5 to 6, and
    // settling up to 6 clears both ends.
    PendingLevelUpFrom = std::max(PendingLevelUpFrom, rewardedUpToLevel);
    if (!HasPendingLevelUp()) PendingLevelUpFrom = PendingLevelUpTo = kNoPendingLevel;
    RequestSave();
}

void PlayerInfo::Count(int64_t& counter, int64_t value) {
    Accumulate(counter, value);
    RequestSave();
}

int64_t PlayerInfo::CreateUid() {
    // The counter is saved with the account, so numbering goes on where it stopped. It is raised
    // before it is returned, which leaves 0 free to mean an empty equipment slot.
    Count(GenerateUid);
    return GenerateUid;
}

void PlayerInfo::SetLastPatrolRewardTimeSec(int64_t timeSec) {
    LastPatrolRewardTimeSec = timeSec;
    RequestSave();
}

void PlayerInfo::SetLastEnergyRechargeTimeSec(int64_t timeSec) {
    LastEnergyRechargeTimeSec = timeSec;
    RequestSave();
}

void PlayerInfo::AddQuickPatrolCountNormal() {
    ++QuickPatrolCountNormal;
    RequestSave();
}

void PlayerInfo::AddQuickPatrolCountAD() {
    ++QuickPatrolCountAD;
    RequestSave();
}

void PlayerInfo::ResetQuickPatrolCount() {
    QuickPatrolCountNormal = 0;
    QuickPatrolCountAD = 0;
    RequestSave();
}

bool PlayerInfo::CanLikeStageToday() const {
    return !Calendar::IsUtcToday(LastStageLikeTimeSec);
}

void PlayerInfo::MarkStageLikeUsed() {
    LastStageLikeTimeSec = Calendar::Now();
    RequestSave();
}

int PlayerInfo::ClearRewardAdMax() {
    return SpecCall::OptionInt(eOption::CLEAR_REWARD_AD_MAX);
}

void PlayerInfo::AddGameRewardDoubleADCount() {
    ++GameRewardDoubleADCount;
    RequestSave();
}

void PlayerInfo::ResetGameRewardDoubleADCount() {
    GameRewardDoubleADCount = 0;
    RequestSave();
}

int PlayerInfo::AddAdRewardCount(std::string_view at) {
    AdRewardInfo* placement = FindBy(AdRewardInfos, &AdRewardInfo::At, at);
    // The first ad at a placement creates its record; the total counts the ads of all placements.
    if (!placement) placement = &AdRewardInfos.emplace_back(std::string(at));
    Count(TotalAdViewCount);
    return ++placement->Count;
}

// Two counters, because ResetKillEnemyCount clears only the first and the total runs on.
void PlayerInfo::AddKillEnemyCount(int64_t value) {
    Count(KillEnemyCount, value);
    Count(TotalKillEnemyCount, value);
}

void PlayerInfo::ResetKillEnemyCount() {
    KillEnemyCount = 0;
    RequestSave();
}

void PlayerInfo::ResetMissionAccCount() {
    // Clears only the counters in the table; quick patrols, doubled rewards and kills have their
    // own resets.
    for (const auto& [type, counter] : kDailyMissionCounters) this->*counter = 0;
    RequestSave();
}

void PlayerInfo::AddMissionAccCount(eMissionType type, int64_t value) {
    for (const auto& [counted, counter] : kDailyMissionCounters) {
        if (counted == type) Count(this->*counter, value);
    }
}

void PlayerInfo::IncrementSessionCount() {
    ++TotalSessionCount;
    RequestSave();
}

void PlayerInfo::AddPlayTime(int64_t seconds) {
    if (seconds > 0) Count(TotalPlayTime, seconds);
}

}  // namespace game
