// The player's towers: the level and the cards of each, the stats that a placed tower starts a battle with, and the
// critical damage that all of them add to the player. Towers unlock with the account level alone.
#pragma once

#include <map>

#include "game/save/save_part.h"
#include "game/save/stat_publisher.h"

namespace game {

class StatController;
enum class eAttackType;
enum class eElement;
enum class eTowerType;
struct TItem;
struct TTower;
struct TTowerLevelUp;

class TowerData {
public:
    TowerData() = default;
    explicit TowerData(int id);

    const TTower* SpecTower() const;
    /// The tower's card item; null for the dome.
    const TItem* SpecItem() const;
    eTowerType TowerType() const;
    bool IsUnlocked() const;
    bool IsMaxLevel() const { return Level >= MaxLevel; }
    bool CanLevelUp() const;
    bool TryLevelUp();
    bool Add(int64_t value);
    bool Use(int64_t value);
    void UpdateMetaData();

    double BaseDmg() const;
    /// The damage that the tower screens show.
    double GetFinalDmg(eAttackType type) const;
    static double GetElementalAtk(const StatController& controller, eElement element);
    static double GetElementalDmgRate(const StatController& controller, eElement element);
    double GetTowerBaseAtk(const StatController& controller) const;
    double GetSkillDmgRate(const StatController& controller) const;
    double GetTowerAtkExplosion() const;
    static StatValue CalcAtkDelay(StatValue baseDelay, const TTowerLevelUp* levelSpec);
    static void ApplyDurationGrowth(StatMap& dicStat, const TTowerLevelUp* levelSpec);

    int Id = 0;
    int Level = 0;
    int64_t Amount = 0;  ///< Cards.
    int64_t AccAdd = 0;
    int64_t AccUse = 0;

    const TTowerLevelUp* SpecTowerLevel = nullptr;
    int MaxLevel = 0;
    int64_t NeedLevelUpCost = 0;
    int64_t NeedLevelUpGoldCost = 0;
    StatMap DicStat;
    engine::Event<> OnUpdateProperty;
    engine::Event<> OnLevelChanged;

    QS_FIELDS(Id, Level, Amount, AccAdd, AccUse)

private:
    void BuildStats();

    mutable const TTower* _specTower = nullptr;
    mutable const TItem* _specItem = nullptr;
};

class PlayerTower final : public IPlayerDataBase {
public:
    PlayerTower() : IPlayerDataBase(eUserData::Tower) {}

    void InitData() override;

    /// Null for the hero, who has no record.
    std::shared_ptr<TowerData> Get(int towerId) const;
    std::shared_ptr<TowerData> Get(eTowerType type) const;
    void UpdateStat();

    SharedList<TowerData> Towers;

    double AccCriDmgRate = 0;
    std::map<int, std::shared_ptr<TowerData>> DicTower;
    std::map<eTowerType, std::shared_ptr<TowerData>> DicTowerByType;

    QS_FIELDS(Towers)

private:
    void MatchTowerTable();
    void CreateDic();
};

}  // namespace game
