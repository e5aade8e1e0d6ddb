/*
 * Keeps the player's chips as one record per kind, seats them in the places of each equipment slot
 * and turns the seated chips into stats. InitData must run first: it repairs the saved lists,
 * builds the uid map and binds the places to the records they name. After that, changes go through
 * PlayerChip, which picks the slot set by the chip's equipment type and leaves the rival rules to
 * ChipSlotData. Merging and refining share one path: check everything, consume units, then add a
 * drawn chip. Equip changes publish the stats again before the listeners are told.
 */
#include "game/save/player_chip.h"

#include "base/format.h"
#include "framework/helpers/collections.h"
#include "framework/helpers/random_pick.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/notices.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"
#include "game/save/stat_publisher.h"
#include "game/social/store_achievement_manager.h"

namespace game {

using framework::kiv;

namespace {

constexpr std::string_view kRefusedToastKey = "PopupToast_Chip_Replace_Min_Rarity";

int RequiredMergeCount() {
    return SpecCall::OptionInt(eOption::CHIP_MERGE_COUNT);
}

// A chip row carries no rarity or equipment type of its own here, so both are read from its item
// row, where arg_a holds the equipment type as a number. Rows without an item are skipped, and the
// result may be empty.
std::vector<const TChip*> ChipsOf(eEquipmentType type, int rarity) {
    std::vector<const TChip*> chips;
    for (const TChip& chip : Facade::Spec()->TChip().All()) {
        const TItem* item = SpecExtension::Get(chip.item_id);
        if (item && item->rarity == rarity && item->arg_a == static_cast<int>(type)) chips.push_back(&chip);
    }
    return chips;
}

// The list must not be empty, since the pick is dereferenced at once. MergeItem tests its list for
// this, and RefineItem relies on IsRefinable.
eItem PickForAttempt(const std::vector<const TChip*>& chips, int64_t attempt) {
    const int seed = framework::Utils::GenerateStableSeed(std::to_string(attempt));
    return framework::Utils::RandomPickSeed(chips, seed)->item_id;
}

// The equipped mark belongs to the whole record. With 5 units of a kind and that kind equipped,
// none of the 5 counts as spare.
bool IsSpare(const ItemDataChip& item) {
    return !item.IsEquipped && item.AmountToDisplay() > 0;
}

}  // namespace

// The record starts with one unit, which is why AddItem calls Add only on a record it already had.
// The stats are filled here so that a chip gained during play can be compared with its rivals at
// once.
ItemDataChip::ItemDataChip(eItem type, int64_t uid) : GearItemData(eUserData::Chip, type, 1) {
    Uid = uid;
    UpdateMetaData();
}

// Only a found row is kept. While the lookup gives null, each call searches again.
const TChip* ItemDataChip::SpecChip() const {
    if (!_specChip) _specChip = SpecExtension::GetByItemId(Facade::Spec()->TChip(), Id);
    return _specChip;
}

// Clearing first makes it fit to run again on the same record. A record without a chip row ends up
// with no stats, and so FindSameStatSlot finds no rival for it.
void ItemDataChip::UpdateMetaData() {
    DicEqStat.clear();
    const TChip* chip = SpecChip();
    if (!chip) return;
    // A value list may be shorter than the stat list. With three stats, three values and one sub
    // value, the third stat gets its third value and a sub value of 0.
    const auto valueAt = [](const std::vector<double>& values, size_t i) { return i < values.size() ? values[i] : 0; };
    for (size_t i = 0; i < chip->stat.size(); ++i) {
        AddStat(DicEqStat, chip->stat[i], {valueAt(chip->value, i), valueAt(chip->value_sub, i)});
    }
}

void ChipSlotData::Init(const ChipsByUid& chips) {
    // A shorter saved list is filled up with 0, the sign of an empty place, and a longer one is
    // cut, so the loop below can index all six.
    Equipped.resize(MAX_COUNT);
    // A saved count of 0 becomes 5, 9 becomes 6 and 3 stays 3. HasEmptySlot needs this range,
    // because it takes that many places from an array of six.
    UnlockedSlotCount = UnlockedSlotCount < 1 ? DEFAULT_UNLOCKED_SLOT_COUNT : std::min(UnlockedSlotCount, MAX_COUNT);
    for (int idx = 0; idx < MAX_COUNT; ++idx) {
        DicEquipped[idx] = FindShared(chips, Equipped[idx]);
        // The equipped mark is not among the chip's saved fields, so it is set again from the
        // saved uids.
        if (DicEquipped[idx]) DicEquipped[idx]->SetEquipped(true);
    }
}

// Places open in order, so the unlocked count is also the index of the next locked one. From 5 the
// count goes to 6; at 6 the call returns false.
bool ChipSlotData::UnlockNextSlot() {
    if (GetNextLockedSlotIdx() == kNoSlot) return false;
    ++UnlockedSlotCount;
    return true;
}

// Locked places are left out: with 5 unlocked and all 5 filled, the null in the sixth does not
// count.
bool ChipSlotData::HasEmptySlot() const {
    return Contains(std::span(DicEquipped).first(UnlockedSlotCount), nullptr);
}

// Stats are the outer loop, so with several matches the item's stat order decides before the place
// order. Passing kNoSlot as excludeIdx leaves no place out, since no index is -1.
int ChipSlotData::FindSameStatSlot(const ItemDataChip& item, Rival rarity, int excludeIdx) const {
    for (const auto& [stat, value] : item.DicEqStat) {
        for (int idx = 0; idx < MAX_COUNT; ++idx) {
            const auto& other = DicEquipped[idx];
            if (idx == excludeIdx || !other || !other->DicEqStat.contains(stat)) continue;
            // Equal rarity falls on the HigherOrEqual side. For an item of rarity 4, a rival of
            // rarity 3 matches Lower, while rivals of 4 or 5 match HigherOrEqual.
            if ((other->Rarity() < item.Rarity()) == (rarity == Rival::Lower)) return idx;
        }
    }
    return kNoSlot;
}

int ChipSlotData::IndexOf(const ItemDataChip& item) const {
    const auto found = std::ranges::find(Equipped, item.Uid);
    return found == Equipped.end() ? kNoSlot : static_cast<int>(found - Equipped.begin());
}

// The target place is left out of the rival search because its chip is about to be swapped out. A
// chip that is already equipped is refused, so moving it means unequipping it first.
bool ChipSlotData::CanEquipItem(const ItemDataChip& item, int idx) const {
    return IsSlotUnlocked(idx) && !item.IsEquipped && FindSameStatSlot(item, Rival::HigherOrEqual, idx) == kNoSlot;
}

// Three things must stay in step: the pointer in DicEquipped, the uid in Equipped, which is what
// gets saved, and the equipped marks of both chips.
bool ChipSlotData::EquipItem(const std::shared_ptr<ItemDataChip>& item, int idx) {
    if (!CanEquipItem(*item, idx)) return false;
    if (const auto previous = std::exchange(DicEquipped[idx], item)) previous->SetEquipped(false);
    Equipped[idx] = item->Uid;
    item->SetEquipped(true);
    return true;
}

bool ChipSlotData::UnEquipItem(ItemDataChip& item) {
    const int idx = IndexOf(item);
    if (idx == kNoSlot) return false;
    item.SetEquipped(false);
    Equipped[idx] = 0;
    DicEquipped[idx] = nullptr;
    return true;
}

// The order matters. Slot sets must exist before unknown chips are struck from them, the uid map
// must be built before Init looks chips up in it, and the stats must be filled before UpdateStat
// adds them up.
void PlayerChip::InitData() {
    for (const auto type : base::EnumValues<eEquipmentType>()) {
        // A set that the save lacks is created with the default number of unlocked places.
        if (!FindBy(Slots, &ChipSlotData::Idx, type)) Slots.emplace_back(std::make_shared<ChipSlotData>())->Idx = type;
    }
    DropUnknownChips();
    CreateDic();
    for (const auto& slots : Slots) slots->Init(DicItem);
    for (const auto& item : Items) item->UpdateMetaData();
    // Chips of the highest rarity in the item table have nothing above them to merge into, so
    // HasMergeable passes over them.
    MaxRarity = MaxOf(SpecExtension::GetByMainType(Facade::Spec()->TItem(), eItemMainType::CHIP), &TItem::rarity);
    UpdateStat();
}

// Runs before the places are bound, so clearing the saved uids is enough and no pointer to a
// dropped record is left behind.
void PlayerChip::DropUnknownChips() {
    std::erase_if(Items, [this](const auto& item) {
        if (item->SpecItem()) return false;
        kiv::LogWarning(
            base::Format("PlayerChip:: 스펙에 없는 칩 제거. id: {0}, uid: {1}", static_cast<int>(item->Id), item->Uid));
        for (const auto& slots : Slots) std::ranges::replace(slots->Equipped, item->Uid, 0);
        return true;
    });
}

// DicEquipped shares its sets with Slots, so a change made through GetSlots lands in the saved
// data. InitData has already made a set for each type, and UpdateStat depends on that when it
// dereferences the entries.
void PlayerChip::CreateDic() {
    DicItem.clear();
    for (const auto& item : Items) DicItem[item->Uid] = item;
    for (const auto type : base::EnumValues<eEquipmentType>())
        DicEquipped[type] = FindBy(Slots, &ChipSlotData::Idx, type);
}

std::shared_ptr<ItemDataChip> PlayerChip::Get(int64_t uid) const {
    return FindShared(DicItem, uid);
}

// The pointer is borrowed: Slots and DicEquipped own the set. It is null for a type that has no
// set.
ChipSlotData* PlayerChip::GetSlots(eEquipmentType type) const {
    return FindShared(DicEquipped, type).get();
}

void PlayerChip::OnChanged(engine::Event<>& event) {
    event.Dispatch();
    RequestBadgeCheck(eRedDotFlag::CHIP);
    RequestSave();
}

// A kind that is already held gains a unit and keeps its uid; otherwise a record with a fresh uid
// is made. Either way the kind is marked as new, and the record is in place before the listeners
// run.
std::shared_ptr<ItemDataChip> PlayerChip::AddItem(eItem type) {
    framework::ListExtension::AddUnique(NewItemIds, type);
    CountRareChip(type);

    auto item = FindBy(Items, &ItemDataChip::Id, type);
    if (item) {
        item->Add(1);
    } else {
        item = Items.emplace_back(std::make_shared<ItemDataChip>(type, Root().Info->CreateUid()));
        DicItem[item->Uid] = item;
    }
    OnItemAddedOrRemoved.Dispatch();
    RequestSave();
    return item;
}

// The thresholds overlap on purpose of counting: a legendary chip raises both the epic and the
// legendary count. A kind without an item row is treated as rarity 0.
void PlayerChip::CountRareChip(eItem type) const {
    const TItem* spec = SpecExtension::Get(type);
    const auto rarity = static_cast<eRarity>(spec ? spec->rarity : 0);
    PlayerInfo& info = *Root().Info;
    if (rarity >= eRarity::EPIC) info.Count(info.AcquireEpicChipCount);
    if (rarity >= eRarity::LEGENDARY) {
        info.Count(info.AcquireLegendChipCount);
        StoreAchievementManager::Inst()->Report(eConditionType::AcquireLegendChip);
    }
}

// Removes the record with all its units. Unequipping comes first because it finds the chip through
// DicItem, and the local pointer keeps the record alive until the end.
bool PlayerChip::RemoveItem(int64_t uid) {
    const auto item = Get(uid);
    if (!item) return false;
    UnEquipItem(uid);
    std::erase(Items, item);
    DicItem.erase(uid);
    OnItemAddedOrRemoved.Dispatch();
    RequestSave();
    return true;
}

// Taking 3 of 5 units leaves 2; taking 3 of 3 removes the record, so none stays behind with zero
// units. The caller must hold its own pointer if it uses the item afterwards.
void PlayerChip::Consume(ItemDataChip& item, int64_t count) {
    if (item.AmountToDisplay() > count) {
        item.Use(count);
    } else {
        RemoveItem(item.Uid);
    }
}

bool PlayerChip::IsNewItem(eItem itemId) const {
    return Contains(NewItemIds, itemId);
}

// Uses the same event as adding and removing, although the chips themselves stay as they are. A
// kind that was not new causes neither an event nor a save.
bool PlayerChip::MarkItemSeen(eItem itemId) {
    if (std::erase(NewItemIds, itemId) == 0) return false;
    OnItemAddedOrRemoved.Dispatch();
    RequestSave();
    return true;
}

// A missing slot set gives the same answer as having no rival, so TryEquip tests for the set
// separately.
int PlayerChip::FindHigherOrEqualSameStatSlot(const ItemDataChip& item, int excludeIdx) const {
    const ChipSlotData* slots = GetSlots(item.EquipmentType());
    return slots ? slots->FindSameStatSlot(item, ChipSlotData::Rival::HigherOrEqual, excludeIdx)
                 : ChipSlotData::kNoSlot;
}

int PlayerChip::FindLowerSameStatSlot(const ItemDataChip& item, int excludeIdx) const {
    const ChipSlotData* slots = GetSlots(item.EquipmentType());
    return slots ? slots->FindSameStatSlot(item, ChipSlotData::Rival::Lower, excludeIdx) : ChipSlotData::kNoSlot;
}

int PlayerChip::GetEquippedSlotIdx(const ItemDataChip& item) const {
    const ChipSlotData* slots = GetSlots(item.EquipmentType());
    return slots && item.IsEquipped ? slots->IndexOf(item) : ChipSlotData::kNoSlot;
}

// An unknown uid, a locked place, an equipped chip and a stronger rival all end in the same toast.
// On success the stats are published before the listeners hear of the change.
bool PlayerChip::EquipItem(int64_t uid, int idx) {
    if (!TryEquip(Get(uid), idx)) {
        ShowPlainToast(Localize(kRefusedToastKey));
        return false;
    }
    UpdateStat();
    OnChanged(OnEquipChanged);
    MissionConditionManager::ReportMission(eMissionType::EQUIP_CHIP, 1);
    return true;
}

bool PlayerChip::TryEquip(const std::shared_ptr<ItemDataChip>& item, int idx) {
    ChipSlotData* slots = item ? GetSlots(item->EquipmentType()) : nullptr;
    if (!slots || FindHigherOrEqualSameStatSlot(*item, idx) != ChipSlotData::kNoSlot) return false;
    const int lesser = FindLowerSameStatSlot(*item, idx);
    // EquipItem checks again with the final place left out. Say place 2 was asked for and holds a
    // rarer rival while a lesser one sits in place 0: the search above ignored place 2, but this
    // one sees it and refuses.
    return slots->EquipItem(item, lesser == ChipSlotData::kNoSlot ? idx : lesser);
}

// RemoveItem calls this for whatever chip it removes, so a chip that is not equipped simply gives
// false, with no toast or event.
bool PlayerChip::UnEquipItem(int64_t uid) {
    const auto item = Get(uid);
    ChipSlotData* slots = item && item->IsEquipped ? GetSlots(item->EquipmentType()) : nullptr;
    if (!slots || !slots->UnEquipItem(*item)) return false;
    UpdateStat();
    OnChanged(OnEquipChanged);
    return true;
}

bool PlayerChip::UnlockSlot(eEquipmentType eqType) {
    ChipSlotData* slots = GetSlots(eqType);
    if (!slots || !slots->UnlockNextSlot()) return false;
    // The stats are not published again, because a newly opened place is still empty.
    OnSlotUnlocked.Dispatch();
    OnChanged(OnEquipChanged);
    return true;
}

bool PlayerChip::IsEquippableToEmptySlot(const ItemDataChip& item) const {
    const ChipSlotData* slots = GetSlots(item.EquipmentType());
    return IsSpare(item) && slots && slots->HasEmptySlot() &&
           FindHigherOrEqualSameStatSlot(item, ChipSlotData::kNoSlot) == ChipSlotData::kNoSlot;
}

// A lesser rival is enough by itself; only without one does an empty place have to be found.
bool PlayerChip::IsUpgradeAvailable(const ItemDataChip& item) const {
    return IsSpare(item) && (FindLowerSameStatSlot(item, ChipSlotData::kNoSlot) != ChipSlotData::kNoSlot ||
                             IsEquippableToEmptySlot(item));
}

bool PlayerChip::HasUpgradeAvailable(eEquipmentType eqType) const {
    return std::ranges::any_of(
        Items, [&](const auto& item) { return item->EquipmentType() == eqType && IsUpgradeAvailable(*item); });
}

bool PlayerChip::HasEquippableForEmptySlot(eEquipmentType eqType) const {
    return std::ranges::any_of(
        Items, [&](const auto& item) { return item->EquipmentType() == eqType && IsEquippableToEmptySlot(*item); });
}

bool PlayerChip::HasMergeable() const {
    const int required = RequiredMergeCount();
    // Units are summed by equipment type and rarity, so different kinds can fill one merge
    // together. If the option is 3, records of 2 and 1 units in one group reach it.
    std::map<std::pair<eEquipmentType, int>, int64_t> groups;
    for (const auto& item : Items) {
        if (!IsSpare(*item) || item->Rarity() >= MaxRarity) continue;
        int64_t& total = groups[{item->EquipmentType(), item->Rarity()}];
        Accumulate(total, item->Amount);
        if (total >= required) return true;
    }
    return false;
}

bool PlayerChip::AreMergeable(const std::vector<ChipMaterial>& data) const {
    int64_t total = 0;
    // By record, because one record may stand in several entries.
    std::map<int64_t, int64_t> taken;
    for (const auto& [item, count] : data) {
        // Comparing pointers turns away a material whose record has been removed since the list
        // was made, even though the caller still holds it.
        if (!item || Get(item->Uid) != item || item->IsEquipped || count < 1) return false;
        // The first entry has passed the null test by the time it is read here, because the loop
        // begins with it.
        const ItemDataChip& first = *data.front().item;
        if (item->Rarity() != first.Rarity() || item->EquipmentType() != first.EquipmentType()) return false;
        Accumulate(total, count);
        Accumulate(taken[item->Uid], count);
        // A record of 2 units listed once with 2 and again with 1 makes 3 taken, which is refused.
        if (taken[item->Uid] > item->Amount) return false;
    }
    // The total must match exactly; surplus material is refused rather than lost.
    return !data.empty() && total == RequiredMergeCount();
}

// Everything that can refuse the merge comes before the first unit is consumed.
std::shared_ptr<ItemDataChip> PlayerChip::MergeItem(const std::vector<ChipMaterial>& data) {
    if (!AreMergeable(data)) return nullptr;
    const ItemDataChip& first = *data.front().item;
    // The result is one rarity above the materials and of the same equipment type: rarity 3 draws
    // from rarity 4.
    const std::vector<const TChip*> results = ChipsOf(first.EquipmentType(), first.Rarity() + 1);
    if (results.empty()) return nullptr;

    // A copy, because listeners of the removals may rebuild the caller's list.
    for (const auto& [item, count] : std::vector(data)) Consume(*item, count);
    // The draw uses the count from before this merge, so the first one uses 0. The count must go
    // up only afterwards.
    const auto merged = AddItem(PickForAttempt(results, MergeCount));
    ++MergeCount;
    ++DailyMergeCount;
    MissionConditionManager::ReportMission(eMissionType::CHIP_MERGE_COUNT, 1);
    MissionConditionManager::ReportMission(eMissionType::CHIP_MERGE_COUNT_ACC, 1);
    // AddItem has already raised this event, but before the counts and missions were updated.
    OnChanged(OnItemAddedOrRemoved);
    return merged;
}

void PlayerChip::ResetDailyMergeCount() {
    DailyMergeCount = 0;
    RequestSave();
}

// Order does not matter. The size test keeps a part from passing as the whole: a list with only
// ATK is not the same as one with ATK and CHIP_ATK_RATE. Lists are expected to hold no stat twice.
bool PlayerChip::IsSameStatSet(const std::vector<eStat>& a, const std::vector<eStat>& b) {
    return a.size() == b.size() && std::ranges::all_of(a, [&](eStat stat) { return Contains(b, stat); });
}

// The item's own kind drops out along with others that have the same stats, so a refine gives a
// different set of stats.
std::vector<const TChip*> PlayerChip::GetRefineNominees(const ItemDataChip& item) {
    if (!item.SpecChip()) return {};
    std::vector<const TChip*> nominees = ChipsOf(item.EquipmentType(), item.Rarity());
    std::erase_if(nominees, [&](const TChip* chip) { return IsSameStatSet(chip->stat, item.SpecChip()->stat); });
    return nominees;
}

// Also decides which rarities can be refined at all: IsRefinable refuses those without an option.
std::optional<eOption> PlayerChip::TryGetRefineOption(int rarity) {
    switch (static_cast<eRarity>(rarity)) {
        case eRarity::LEGENDARY: return eOption::CHIP_REFINE_5;
        case eRarity::MYTHIC: return eOption::CHIP_REFINE_6;
        case eRarity::IMMORTAL: return eOption::CHIP_REFINE_7;
        default: return std::nullopt;
    }
}

// The 0 for other rarities does not mean a free refine, since IsRefinable turns them away before
// the price is asked.
int64_t PlayerChip::GetRefineCost(int rarity) {
    const std::optional<eOption> option = TryGetRefineOption(rarity);
    return option ? SpecCall::OptionInt(*option) : 0;
}

bool PlayerChip::IsRefinable(const ItemDataChip& item) {
    return IsSpare(item) && TryGetRefineOption(item.Rarity()) && !GetRefineNominees(item).empty();
}

bool PlayerChip::PayForRefine(const ItemDataChip& item) const {
    constexpr std::string_view kAt = "chip_refine";
    const int64_t need = GetRefineCost(item.Rarity());
    // Checked ahead of Use so that a shortfall can be logged with the amount needed and shown to
    // the player.
    if (!ItemSystem::CanUse(eItem::CHIP_REFINE, need)) {
        LogManager::Inst()->CURRENCY_SHORTFALL(eItem::CHIP_REFINE, need, kAt);
        ShowPlainToast(Localize("PopupToast_Not_Enough_Currency"));
        return false;
    }
    return ItemSystem::Use(eItem::CHIP_REFINE, need, kAt, base::EnumName(item.EquipmentType()));
}

std::shared_ptr<ItemDataChip> PlayerChip::RefineItem(int64_t uid) {
    const auto item = Get(uid);
    if (!item) return nullptr;
    if (!IsRefinable(*item)) {
        ShowPlainToast(Localize(kRefusedToastKey));
        return nullptr;
    }
    // Payment is the last step that can fail, so a failed one leaves the chip untouched.
    if (!PayForRefine(*item)) return nullptr;

    Consume(*item, 1);
    // The record may just have left Items, but the local pointer still holds it. The nominees come
    // from the game tables, so consuming the unit does not change the list that IsRefinable found
    // to be filled.
    const auto refined = AddItem(PickForAttempt(GetRefineNominees(*item), RefineCount));
    ++RefineCount;
    Root().Info->AddChipRefineCount(1);
    StoreAchievementManager::Inst()->Report(eConditionType::RefineChip);
    OnChanged(OnItemAddedOrRemoved);
    return refined;
}

// Sums over all equipment slots from scratch on each call, so nothing has to be subtracted when a
// chip leaves.
void PlayerChip::UpdateStat() const {
    const StatPublisher publisher("CHIP");
    double attack = 0;
    double attackBonusPercent = 0;
    for (const auto& [type, slots] : DicEquipped) {
        for (const auto& chip : slots->DicEquipped) {
            if (!chip) continue;
            attack += chip->DicEqStat.GetOr(eStat::ATK).ValueMain;
            attackBonusPercent += chip->DicEqStat.GetOr(eStat::CHIP_ATK_RATE).ValueMain;
            for (const auto& [stat, value] : chip->DicEqStat) {
                // Attack is held back because the bonus applies to the sum over all chips. The
                // bonus rate itself is still published here like other stats.
                if (stat != eStat::ATK) publisher.Add(stat, value);
            }
        }
    }
    // Attack of 100 and 50 with bonuses of 10 and 10 percent gives 150 * 1.2 = 180.
    publisher.Add(eStat::ATK, {attack * (attackBonusPercent * 0.01 + 1)});
}

}  // namespace game
