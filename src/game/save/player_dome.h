// The dome's own growth: its promotion level, and the sciences that the levels unlock. An unlocked science counts as
// level 1 before anything is paid, and every science level adds a share of the promotion's health.
#pragma once

#include "base/ordered_map.h"
#include "game/save/save_part.h"

namespace game {

enum class eStat;
struct eDomeScienceLevel;
struct TDomePromotion;
struct TDomeScience;

struct ItemDomeScience {
    int ScienceId = 0;
    int Level = 0;

    QS_FIELDS(ScienceId, Level)
};

class PlayerDome final : public IPlayerDataBase {
public:
    static constexpr std::string_view STAT_KEY = "DOME";
    static constexpr float SCIENCE_HP_PERCENT_PER_UPGRADE = 1.f;

    PlayerDome() : IPlayerDataBase(eUserData::Dome) {}

    void InitData() override;

    int GetLevel() const { return Level; }
    static int GetMaxLevel();
    bool IsMaxLevel() const { return Level >= GetMaxLevel(); }
    const TDomePromotion* GetNextPromotionSpec() const;
    bool IsNextLevelBreakthrough() const;
    eItem GetLevelUpCostType() const;
    int64_t GetLevelUpCost() const;
    int64_t GetLevelUpHaveAmount() const;
    bool CanLevelUp() const;
    bool TryLevelUp();
    float GetPromotionHp() const;

    bool IsScienceUnlocked(int scienceId) const;
    static int GetScienceNeedLevel(int scienceId);
    std::vector<const TDomeScience*> GetUnlockedSciences() const;
    int GetScienceLevel(int scienceId) const;
    static int GetScienceMaxLevel(int scienceId);
    bool IsScienceMaxLevel(int scienceId) const { return GetScienceLevel(scienceId) >= GetScienceMaxLevel(scienceId); }
    const eDomeScienceLevel* GetNextScienceSpec(int scienceId) const;
    eItem GetScienceUpgradeCostType(int scienceId) const;
    int64_t GetScienceUpgradeCost(int scienceId) const;
    int64_t GetScienceUpgradeHaveAmount(int scienceId) const;
    static float GetScienceStatValue(int scienceId, int level);
    static eStat GetScienceStatType(int scienceId);
    bool CanUpgradeScience(int scienceId) const;
    bool TryUpgradeScience(int scienceId);
    float GetScienceHpPercent() const;

    void UpdateStat() const;

    int Level = 0;
    std::vector<game::ItemDomeScience> ItemDomeScience;  ///< Only those that were ever upgraded.

    engine::Event<> OnPromotionLevelUp;
    engine::Event<> OnScienceChanged;

    QS_FIELDS(Level, ItemDomeScience)

private:
    /// Rewrites the saved records from the working levels.
    void SyncSciences();

    base::OrderedMap<int, int> _dicScienceLevel;  ///< Science id to stored level; the working copy of the records.
};

}  // namespace game
