// The chips, and the six places for them on each equipment slot. Two chips that share a stat never sit on one slot: the
// rarer one wins. Merges and refines draw from a seed that follows their count, so trying again changes nothing.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "game/save/gear_item.h"

namespace game {

enum class eOption;
struct TChip;

/// Every unit of one kind of chip, so at most one of a kind can be equipped.
class ItemDataChip final : public GearItemData {
public:
    ItemDataChip() : GearItemData(eUserData::Chip, {}, 0) {}
    ItemDataChip(eItem type, int64_t uid);

    const TChip* SpecChip() const;
    void UpdateMetaData();

    QS_FIELDS(AccAdd, AccUse, Uid, Id, Amount)

private:
    mutable const TChip* _specChip = nullptr;
};

using ChipsByUid = std::map<int64_t, std::shared_ptr<ItemDataChip>>;

/// The places of one equipment slot.
class ChipSlotData {
public:
    static constexpr int MAX_COUNT = 6;
    static constexpr int DEFAULT_UNLOCKED_SLOT_COUNT = 5;
    static constexpr int kNoSlot = -1;

    enum class Rival { HigherOrEqual, Lower };

    void Init(const ChipsByUid& chips);

    eEquipmentType Type() const { return Idx; }
    bool IsSlotUnlocked(int idx) const { return idx >= 0 && idx < UnlockedSlotCount; }
    int GetNextLockedSlotIdx() const { return UnlockedSlotCount < MAX_COUNT ? UnlockedSlotCount : kNoSlot; }
    bool UnlockNextSlot();
    bool HasEmptySlot() const;
    /// The first place whose chip shares a stat with the item and has such a rarity.
    int FindSameStatSlot(const ItemDataChip& item, Rival rarity, int excludeIdx) const;
    int IndexOf(const ItemDataChip& item) const;
    bool CanEquipItem(const ItemDataChip& item, int idx) const;
    bool EquipItem(const std::shared_ptr<ItemDataChip>& item, int idx);
    bool UnEquipItem(ItemDataChip& item);

    eEquipmentType Idx{};
    std::vector<int64_t> Equipped;  ///< The uid in each place, or 0.
    int UnlockedSlotCount = DEFAULT_UNLOCKED_SLOT_COUNT;

    std::array<std::shared_ptr<ItemDataChip>, MAX_COUNT> DicEquipped;

    QS_FIELDS(Idx, Equipped, UnlockedSlotCount)
};

struct ChipMaterial {
    std::shared_ptr<ItemDataChip> item;
    int64_t count = 0;
};

class PlayerChip final : public IPlayerDataBase {
public:
    static constexpr int AUTO_MERGE_MATERIAL_LIMIT = 200;
    static constexpr int REFINE_MIN_RARITY = 5;

    PlayerChip() : IPlayerDataBase(eUserData::Chip) {}

    void InitData() override;

    std::shared_ptr<ItemDataChip> AddItem(eItem type);
    bool RemoveItem(int64_t uid);
    bool HasUid(int64_t uid) const { return DicItem.contains(uid); }
    std::shared_ptr<ItemDataChip> Get(int64_t uid) const;
    ChipSlotData* GetSlots(eEquipmentType type) const;
    bool IsNewItem(eItem itemId) const;
    bool MarkItemSeen(eItem itemId);

    /// A lesser chip that shares a stat is replaced in its own place, whichever place was asked for.
    bool EquipItem(int64_t uid, int idx);
    bool UnEquipItem(int64_t uid);
    /// The caller takes the price first.
    bool UnlockSlot(eEquipmentType eqType);
    int FindHigherOrEqualSameStatSlot(const ItemDataChip& item, int excludeIdx) const;
    int FindLowerSameStatSlot(const ItemDataChip& item, int excludeIdx) const;
    int GetEquippedSlotIdx(const ItemDataChip& item) const;

    bool IsEquippableToEmptySlot(const ItemDataChip& item) const;
    bool IsUpgradeAvailable(const ItemDataChip& item) const;
    bool HasUpgradeAvailable(eEquipmentType eqType) const;
    bool HasEquippableForEmptySlot(eEquipmentType eqType) const;
    bool HasMergeable() const;

    /// The new chip, or null with nothing consumed.
    std::shared_ptr<ItemDataChip> MergeItem(const std::vector<ChipMaterial>& data);
    void ResetDailyMergeCount();

    static bool IsRefinable(const ItemDataChip& item);
    static std::vector<const TChip*> GetRefineNominees(const ItemDataChip& item);
    static std::optional<eOption> TryGetRefineOption(int rarity);
    static int64_t GetRefineCost(int rarity);
    static bool IsSameStatSet(const std::vector<eStat>& a, const std::vector<eStat>& b);
    /// The new chip, or null with nothing consumed.
    std::shared_ptr<ItemDataChip> RefineItem(int64_t uid);

    void UpdateStat() const;

    SharedList<ItemDataChip> Items;
    SharedList<ChipSlotData> Slots;
    int64_t MergeCount = 0;
    int64_t DailyMergeCount = 0;
    int64_t RefineCount = 0;
    std::vector<eItem> NewItemIds;

    int MaxRarity = 0;
    ChipsByUid DicItem;
    std::map<eEquipmentType, std::shared_ptr<ChipSlotData>> DicEquipped;
    engine::Event<> OnEquipChanged;
    engine::Event<> OnItemAddedOrRemoved;
    engine::Event<> OnSlotUnlocked;

    QS_FIELDS(Items, Slots, MergeCount, DailyMergeCount, RefineCount, NewItemIds)

private:
    void DropUnknownChips();
    void CreateDic();
    void CountRareChip(eItem type) const;
    bool TryEquip(const std::shared_ptr<ItemDataChip>& item, int idx);
    bool AreMergeable(const std::vector<ChipMaterial>& data) const;
    bool PayForRefine(const ItemDataChip& item) const;
    void Consume(ItemDataChip& item, int64_t count);
    void OnChanged(engine::Event<>& event);
};

}  // namespace game
