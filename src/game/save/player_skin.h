// The four skin collections. Pieces unlock a skin and raise its level; every owned skin adds its stats, worn or not.
// Character, core and dome skins also carry an ability for one tower kind, which is equipped apart from the look.
#pragma once

#include "game/save/save_part.h"
#include "game/save/skin_tables.h"
#include "game/save/stat_publisher.h"

namespace game {

class PlayerSkin : public IPlayerDataBase {
public:
    static constexpr int DEFAULT_SKIN_ID = 0;

    void InitData() override;
    void CreateData() override;

    eSkinCategory Category() const { return _category; }
    bool HasSkin(int skinId) const { return DicSkinLevel.contains(skinId); }
    std::vector<int> GetOwnedSkinIds() const;
    int GetEquippedSkinId() const { return EquippedSkinId; }
    bool IsEquipped(int skinId) const { return skinId == EquippedSkinId; }
    /// 0 when the skin is not owned.
    int GetLevel(int skinId) const;
    int GetMaxLevel(int skinId) const { return SkinTables::GetMaxLevel(_category, skinId); }
    bool IsMaxLevel(int skinId) const { return GetLevel(skinId) >= GetMaxLevel(skinId); }
    std::optional<SkinLevelSpec> GetSpecLevel(int skinId) const;
    /// The current level's row, or the first level's when the skin is not owned.
    std::optional<SkinLevelSpec> GetCostSpecLevel(int skinId) const;
    StatMap GetStats(int skinId) const;

    int64_t GetAmount(int skinId) const;
    eItem GetUpgradeItem(int skinId) const;
    int64_t GetUpgradePrice(int skinId) const;
    int64_t GetNeedAmount(int skinId) const { return GetUpgradePrice(skinId); }
    bool HasEnoughPiece(int skinId) const { return GetAmount(skinId) >= GetUpgradePrice(skinId); }
    /// One unit of it stands in for the pieces of a level. NONE below legendary.
    eItem GetUpgradeCurrency(int skinId) const;
    bool HasEnoughUpgradeCurrency(int skinId) const;
    bool CanUnlock(int skinId) const { return !HasSkin(skinId) && HasEnoughPiece(skinId); }
    bool CanLevelUp(int skinId) const;

    bool AddAmount(int skinId, int64_t count);
    /// Unlocks the skin with its pieces.
    bool AddSkin(int skinId);
    bool TryLevelUp(int skinId);
    /// Takes away and returns the pieces that a skin at its highest level has no use for.
    int64_t DrainPieceToUpgrade(int skinId);
    bool Equip(int skinId);
    void RefreshStats() const { UpdateMetaData(); }

    std::vector<int> SkinIds;
    std::vector<int> Levels;
    int EquippedSkinId = DEFAULT_SKIN_ID;
    std::vector<int> AmountSkinIds;
    std::vector<int64_t> Amounts;

    /// The working copies. The saved lists are rewritten from them after every change.
    base::OrderedMap<int, int> DicSkinLevel;
    base::OrderedMap<int, int64_t> DicSkinAmount;
    engine::Event<> OnSkinChanged;
    engine::Event<> OnEquipChanged;
    engine::Event<> OnLevelUpChanged;
    engine::Event<> OnAmountChanged;

protected:
    PlayerSkin(eUserData type, eSkinCategory category, std::string_view statKey)
        : IPlayerDataBase(type), _category(category), _statKey(statKey) {}

    void UpdateMetaData() const;

private:
    virtual void SanitizeAbilityEquipped() {}
    virtual void AddAbilityStats(StatMap&) const {}
    void SetLevel(int skinId, int level);
    void SetAmount(int skinId, int64_t amount);
    void RaiseLevel(int skinId, engine::Event<>& announcement);

    eSkinCategory _category;
    std::string_view _statKey;
};

class PlayerWeaponSkin final : public PlayerSkin {
public:
    static constexpr std::string_view STAT_KEY = "WEAPON_SKIN";

    PlayerWeaponSkin() : PlayerSkin(eUserData::WeaponSkin, eSkinCategory::WEAPON, STAT_KEY) {}

    QS_FIELDS(SkinIds, Levels, EquippedSkinId, AmountSkinIds, Amounts)
};

class PlayerAbilitySkin : public PlayerSkin {
public:
    static constexpr int MAX_EQUIPPED_TOWER_KIND = 3;
    static constexpr int kNone = -1;

    int MaxAbilityPerTower() const { return _maxAbilityPerTower; }
    eTowerType GetAbilityTowerType(int skinId) const;
    bool IsAbilityEquipped(int skinId) const;
    const std::vector<int>& GetAbilityEquippedSkinIds() const { return AbilityEquippedSkinIds; }
    int GetEquippedAbilityCount(eTowerType towerType) const;
    int GetEquippedTowerKindCount() const;
    bool CanEquipAbility(int skinId) const;
    bool EquipAbility(int skinId);
    bool UnequipAbility(int skinId);
    /// Adds the ability of an owned skin at its level.
    void FillAbilityStats(int skinId, StatMap& stats) const;

    // These describe the current level, or the first when the skin is not owned.
    bool HasAbility(int skinId) const;
    /// The slot that names the ability; the slots after it are its parameters. kNone when there is none.
    virtual int GetMainAbilityIndex(const SkinLevelSpec& level) const;
    eStat GetMainAbilityStat(int skinId) const;
    virtual eStat GetDisplayAbilityStat(int skinId) const { return GetMainAbilityStat(skinId); }
    void FillAbilityDisplayValues(int skinId, std::vector<float>& values) const;

    std::vector<int> AbilityEquippedSkinIds;

    engine::Event<> OnAbilityChanged;

    QS_FIELDS(SkinIds, Levels, EquippedSkinId, AmountSkinIds, Amounts, AbilityEquippedSkinIds)

protected:
    PlayerAbilitySkin(eUserData type, eSkinCategory category, std::string_view statKey, int maxAbilityPerTower)
        : PlayerSkin(type, category, statKey), _maxAbilityPerTower(maxAbilityPerTower) {}

private:
    void AddAbilityStats(StatMap& stats) const override;
    void SanitizeAbilityEquipped() override;
    void OnAbilitiesEdited();

    int _maxAbilityPerTower;
};

class PlayerCharacterSkin final : public PlayerAbilitySkin {
public:
    static constexpr std::string_view STAT_KEY = "CHARACTER_SKIN";
    static constexpr int MAX_ABILITY_PER_TOWER = 2;

    PlayerCharacterSkin()
        : PlayerAbilitySkin(eUserData::CharacterSkin, eSkinCategory::CHARACTER, STAT_KEY, MAX_ABILITY_PER_TOWER) {}

    std::optional<std::pair<eStat, StatValue>> GetAbilityStat(int skinId) const;
};

/// A core skin's ability can also place its tower at the start of every battle.
class PlayerCoreSkin final : public PlayerAbilitySkin {
public:
    static constexpr std::string_view STAT_KEY = "CORE_SKIN";
    static constexpr int MAX_ABILITY_PER_TOWER = 2;

    PlayerCoreSkin() : PlayerAbilitySkin(eUserData::CoreSkin, eSkinCategory::CORE, STAT_KEY, MAX_ABILITY_PER_TOWER) {}

    std::optional<SkinLevelSpec> GetDisplaySpecLevel(int skinId) const { return GetCostSpecLevel(skinId); }
    int GetMainAbilityIndex(const SkinLevelSpec& level) const override;
    eStat GetDisplayAbilityStat(int skinId) const override;
};

class PlayerDomeSkin final : public PlayerAbilitySkin {
public:
    static constexpr std::string_view STAT_KEY = "DOME_SKIN";
    static constexpr int MAX_ABILITY_PER_TOWER = 1;

    PlayerDomeSkin() : PlayerAbilitySkin(eUserData::DomeSkin, eSkinCategory::DOME, STAT_KEY, MAX_ABILITY_PER_TOWER) {}

    std::optional<SkinLevelSpec> GetSpecLevelOrFirst(int skinId) const { return GetCostSpecLevel(skinId); }
    int GetMainAbilityIndex(const SkinLevelSpec& level) const override;
    /// Both give kNone when no skin fits.
    int GetOwnedAbilitySkinId(eTowerType towerType) const;
    int GetEquippedAbilitySkinId(eTowerType towerType) const;
};

}  // namespace game
