// The account: its level and experience, the times of the resets, and the counters that missions, achievements, patrols
// and analytics read. Times are Unix seconds of the game clock, and 0 means never.
#pragma once

#include "game/save/save_part.h"

namespace game {

enum class eMissionType;

/// The rewarded ads watched at one placement.
struct AdRewardInfo {
    std::string At;
    int Count = 0;

    QS_FIELDS(At, Count)
};

class PlayerInfo final : public IPlayerDataBase {
public:
    static constexpr int kNoPendingLevel = -1;

    PlayerInfo() : IPlayerDataBase(eUserData::Info) {}

    void InitData() override { UpdateLevelMetaData(); }
    void CreateData() override;

    void UpdateLevelMetaData();
    bool IsMaxLevel() const { return UserLevel >= MaxLevel; }
    void AddExp(int64_t amount);
    bool HasPendingLevelUp() const { return PendingLevelUpFrom >= 0 && PendingLevelUpFrom < PendingLevelUpTo; }
    /// Call it in the frame that grants the levels' rewards, so that one save holds both or neither.
    void SettlePendingLevelUp(int rewardedUpToLevel);

    /// The next id for an item instance; the first is 1.
    int64_t CreateUid();
    void SetLastPatrolRewardTimeSec(int64_t timeSec);
    void SetLastEnergyRechargeTimeSec(int64_t timeSec);
    void AddQuickPatrolCountNormal();
    void AddQuickPatrolCountAD();
    void ResetQuickPatrolCount();
    bool CanLikeStageToday() const;
    void MarkStageLikeUsed();
    static int ClearRewardAdMax();
    bool CanGameRewardDoubleAD() const { return GameRewardDoubleADCount < ClearRewardAdMax(); }
    void AddGameRewardDoubleADCount();
    void ResetGameRewardDoubleADCount();
    /// Returns the placement's new count.
    int AddAdRewardCount(std::string_view at);
    void AddKillEnemyCount(int64_t value);
    void AddBossKillCount(int64_t value) { Count(BossKillCount, value); }
    void AddChipRefineCount(int64_t value) { Count(ChipRefineCount, value); }
    void AddGameLoseCount(int64_t value) { Count(GameLoseCount, value); }
    void ResetKillEnemyCount();
    void ResetMissionAccCount();
    /// Only the daily mission counters are kept here; any other type changes nothing.
    void AddMissionAccCount(eMissionType type, int64_t value);
    void IncrementSessionCount();
    void AddPlayTime(int64_t seconds);
    /// Adds to one of this part's counters and requests the save.
    void Count(int64_t& counter, int64_t value = 1);

    int64_t AppFirstDay = 0;
    bool ReviewConsumed = false;
    int ReviewCloseCount = 0;
    int64_t ReviewLastShownDay = 0;  ///< A UTC day.
    int64_t LastLoginTimeSec = 0;    ///< The last daily reset.
    int64_t LastWeeklyResetTimeSec = 0;
    int64_t LastMonthlyResetTimeSec = 0;
    int64_t DailyVisitCount = 0;
    int64_t GenerateUid = 0;
    int64_t LastPatrolRewardTimeSec = 0;
    int64_t LastStageLikeTimeSec = 0;
    int64_t LastEnergyRechargeTimeSec = 0;
    int UserLevel = 1;
    int64_t Exp = 0;  ///< Within the current level.
    /// The levels whose rewards have not been granted yet.
    int PendingLevelUpFrom = kNoPendingLevel;
    int PendingLevelUpTo = kNoPendingLevel;

    // Today's counters.
    int QuickPatrolCountNormal = 0;
    int QuickPatrolCountAD = 0;
    int GameRewardDoubleADCount = 0;
    int64_t KillEnemyCount = 0;
    int64_t UseEnergyCount = 0;
    int64_t ConsumeEnergyCount = 0;
    int64_t EquipChipCount = 0;
    int64_t UpgradeResearchCount = 0;
    int64_t UpgradeSkillCount = 0;
    int64_t UpgradeGearCount = 0;
    int64_t PatrolQuickCount = 0;
    int64_t ClaimAdRewardCount = 0;
    int64_t ChallengeEliteCount = 0;

    // All-time counters.
    int64_t TotalPlayTime = 0;  ///< Seconds.
    int TotalSessionCount = 0;
    int64_t ConsumeGemCount = 0;
    int64_t RefineMissionCount = 0;  ///< Equipment option rerolls.
    int64_t ClaimSupplyCount = 0;
    int64_t AcquireEpicChipCount = 0;
    int64_t PremiumGachaCount = 0;
    int64_t UpgradeDomeCount = 0;
    int64_t TotalKillEnemyCount = 0;
    int64_t BossKillCount = 0;
    int64_t ChipRefineCount = 0;
    int64_t AcquireLegendChipCount = 0;
    int64_t AcquireLegendEquipmentCount = 0;
    int64_t GameLoseCount = 0;
    std::vector<AdRewardInfo> AdRewardInfos;
    int64_t TotalAdViewCount = 0;

    int MaxLevel = 0;
    int64_t NeedExp = 0;
    engine::Event<> OnLevelUp;
    engine::Event<> OnExpChanged;

    QS_FIELDS(AppFirstDay, ReviewConsumed, ReviewCloseCount, ReviewLastShownDay, LastLoginTimeSec,
              LastWeeklyResetTimeSec, LastMonthlyResetTimeSec, DailyVisitCount, GenerateUid, LastPatrolRewardTimeSec,
              LastStageLikeTimeSec, LastEnergyRechargeTimeSec, QuickPatrolCountNormal, QuickPatrolCountAD,
              GameRewardDoubleADCount, UserLevel, Exp, KillEnemyCount, TotalPlayTime, TotalSessionCount, UseEnergyCount,
              ConsumeEnergyCount, EquipChipCount, UpgradeResearchCount, UpgradeSkillCount, UpgradeGearCount,
              PatrolQuickCount, ClaimAdRewardCount, ChallengeEliteCount, ConsumeGemCount, RefineMissionCount,
              ClaimSupplyCount, AcquireEpicChipCount, PremiumGachaCount, UpgradeDomeCount, TotalKillEnemyCount,
              BossKillCount, ChipRefineCount, AcquireLegendChipCount, AcquireLegendEquipmentCount, GameLoseCount,
              AdRewardInfos, TotalAdViewCount, PendingLevelUpFrom, PendingLevelUpTo)
};

}  // namespace game
