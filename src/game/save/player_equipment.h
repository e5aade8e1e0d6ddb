// The hero's equipment: the pieces with their random options, the one worn in each of the six slots, and each slot's
// level, which stays with the slot when the piece is changed.
#pragma once

#include <map>

#include "game/save/gear_item.h"

namespace game {

struct TEquipment;
struct TEquipmentLevel;
struct TEquipmentOption;
struct TEquipmentOptionGrade;

struct EquipmentOptionData {
    eStat Stat{};
    double Value = 0;
    bool IsLocked = false;  ///< A reroll keeps its stat, but still raises its value.

    QS_FIELDS(Stat, Value, IsLocked)
};

/// Pieces without options stack; one with options always stands alone.
class ItemDataEquipment final : public GearItemData {
public:
    ItemDataEquipment() : GearItemData(eUserData::Equipment, {}, 0) {}
    /// One unit, without options yet: Init rolls them.
    ItemDataEquipment(eItem type, int64_t uid);

    void Init(const PlayerData& playerData);
    void UpdateMetaData();

    const TEquipment* SpecEquipment() const;
    const TEquipmentOptionGrade* GradeSpec() const;
    int Grade() const { return Rarity(); }
    int OptionGrade() const;
    int OptionGroupId() const { return Grade() * 100 + OptionGrade(); }
    bool HasOptions() const;
    double StatScore() const;
    bool CanReroll() const { return !RerollCandidates().empty(); }
    /// The caller takes the price first, and calls PlayerEquipment::RefreshStats afterwards.
    void RerollOptions();

    int64_t RefineSpentEnchantStone = 0;
    std::vector<EquipmentOptionData> OptionDatas;

    QS_FIELDS(AccAdd, AccUse, RefineSpentEnchantStone, OptionDatas, Uid, Id, Amount)

private:
    void RollMissingOptions();
    std::vector<int> RerollCandidates() const;

    mutable const TEquipment* _specEquipment = nullptr;
};

class PlayerEquipment final : public IPlayerDataBase {
public:
    static constexpr int INVENTORY_LIMIT = 500;

    PlayerEquipment() : IPlayerDataBase(eUserData::Equipment) {}

    void InitData() override;
    void CreateData() override;

    /// Grants never ask this.
    bool IsInventoryFull() const { return std::ssize(Items) >= INVENTORY_LIMIT; }
    bool AddItem(eItem type);
    bool RemoveItem(int64_t uid);
    bool HasUid(int64_t uid) const { return DicItem.contains(uid); }
    std::shared_ptr<ItemDataEquipment> Get(int64_t uid) const;
    std::shared_ptr<ItemDataEquipment> GetEquipped(eEquipmentType type) const;
    bool EquipItem(int64_t uid);
    bool UnEquipItem(int64_t uid);

    int GetLevel(eEquipmentType type) const;
    bool IsMaxLevel(eEquipmentType type) const;
    bool CanuLevelUp(eEquipmentType type) const;
    bool TryLevelUp(eEquipmentType type);
    /// The scroll that a level of this slot costs besides gold; NONE when the slot has no material row.
    static eItem LevelUpScroll(eEquipmentType type);

    /// Turns every unit that is not worn into enchant stones. `refundCount` is the share of them that repays rerolls.
    bool DisassembleItem(int64_t uid, int64_t& refundCount);
    bool DisassembleItem(int64_t uid);
    static int64_t GetRefineRefund(const ItemDataEquipment& item);

    void UpdateMetaData();
    void RefreshStats() { UpdateMetaData(); }

    SharedList<ItemDataEquipment> Items;
    std::vector<int> Levels;        ///< By slot.
    std::vector<int64_t> Equipped;  ///< The uid in each slot, or 0.
    int64_t DisassembleCount = 0;

    std::map<int64_t, std::shared_ptr<ItemDataEquipment>> DicItem;
    std::map<eEquipmentType, std::shared_ptr<ItemDataEquipment>> DicEquipped;
    std::map<eEquipmentType, const TEquipmentLevel*> DicSpecLevel;
    int MaxLevel = 0;
    engine::Event<> OnEquipChanged;
    engine::Event<> OnLevelUpChanged;
    engine::Event<> OnItemAddedOrRemoved;

    QS_FIELDS(Items, Levels, Equipped, DisassembleCount)

private:
    void CreateDic();
    void Wear(eEquipmentType type, std::shared_ptr<ItemDataEquipment> item);
};

}  // namespace game
