/*
 * Keeps three views of the equipment in step: the saved lists, the lookup maps built from them,
 * and the published stats. InitData rebuilds the maps from the lists, and the lookups by uid or
 * slot depend on it. A change of the worn piece goes through Wear and a slot's level through
 * TryLevelUp; both call UpdateMetaData to publish the new totals before they raise their event and
 * request the save. Pieces fill and reroll their own options by random draws from the spec tables,
 * and a reroll rebuilds only the piece's own stats.
 */
#include "game/save/player_equipment.h"

#include "base/format.h"
#include "engine/engine.h"
#include "framework/helpers/collections.h"
#include "framework/helpers/random_pick.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"
#include "game/save/stat_publisher.h"
#include "game/social/store_achievement_manager.h"

namespace game {
namespace {

using OptionPool = RowList<TEquipmentOption>;

// Must stay in slot order: CreateData appends the uids to Equipped in this order, and Equipped is
// read by SlotOf.
constexpr eItem kStartingEquipment[kEquipmentTypeCount] = {eItem::EQ_SHIELD_1_1, eItem::EQ_HELMET_1_1,
                                                           eItem::EQ_CHEST_1_1,  eItem::EQ_WEAPON_1_1,
                                                           eItem::EQ_CORE_1_1,   eItem::EQ_SHOES_1_1};

// Slots count from 0 and types from 1, so type 1 is index 0. A type of value 0 would wrap round to
// a huge index, so callers must pass a real slot type.
size_t SlotOf(eEquipmentType type) {
    return static_cast<size_t>(type) - 1;
}

/// A weighted draw among the rows whose id is from 1 to the limit.
int PickId(const auto& table, int limit, int fallback) {
    std::vector<int> ids;
    std::vector<int> weights;
    for (const auto& row : table.All()) {
        if (row.id < 1 || row.id > limit) continue;
        ids.push_back(row.id);
        weights.push_back(row.weight);
    }
    // With a limit below 1 no row qualifies, and the fallback is returned instead of drawing from
    // an empty list.
    return ids.empty() ? fallback : framework::Utils::RandomPick(ids, weights);
}

// Rows with an id above the number of candidates take no part, so the draw can't ask for more
// options than there are. If no row fits, one option is rerolled, or none when there are no
// candidates.
int PickSelectCount(int candidateCount) {
    return PickId(Facade::Spec()->TEquipmentOptionSelectCount(), candidateCount, std::min(candidateCount, 1));
}

// The room left is rounded down, so the increase can't pass the cap: with 2.7 left, only rows 1
// and 2 compete. With less than 1 left the result is 0.
int PickValueIncrease(double remain) {
    return PickId(Facade::Spec()->TEquipmentOptionSelectValue(), base::FloorToInt(remain), 0);
}

// Takes the pool by value, because it erases from it and the caller uses the same pool for its
// next option. When the pool offers nothing but the previous stat, that stat stays.
eStat PickStatExcept(OptionPool pool, eStat previous) {
    std::erase_if(pool, [previous](const TEquipmentOption* option) { return option->stat == previous; });
    return pool.empty() ? previous : framework::Utils::RandomPick(pool)->stat;
}

// The group joins rarity and option grade in one number: rarity 4 with option grade 2 reads group
// 402.
OptionPool PoolOf(const ItemDataEquipment& item) {
    return SpecExtension::GetByGroupId(Facade::Spec()->TEquipmentOption(), item.OptionGroupId());
}

}  // namespace

ItemDataEquipment::ItemDataEquipment(eItem type, int64_t uid) : GearItemData(eUserData::Equipment, type, 1) {
    Uid = uid;
}

// Asks PlayerEquipment which piece is worn, so the map of worn pieces must be built first. The
// options are rolled before UpdateMetaData, which turns them into stats.
void ItemDataEquipment::Init(const PlayerData& playerData) {
    const auto worn = playerData.Equipment->GetEquipped(EquipmentType());
    IsEquipped = worn && worn->Uid == Uid;
    RollMissingOptions();
    UpdateMetaData();
}

const TEquipment* ItemDataEquipment::SpecEquipment() const {
    // The row is looked up once and kept, so it does not follow a later change of Id.
    if (!_specEquipment) _specEquipment = SpecExtension::GetByItemId(Facade::Spec()->TEquipment(), Id);
    return _specEquipment;
}

const TEquipmentOptionGrade* ItemDataEquipment::GradeSpec() const {
    return SpecExtension::GetByRarityGrade(Facade::Spec()->TEquipmentOptionGrade(), Grade(), OptionGrade());
}

int ItemDataEquipment::OptionGrade() const {
    return SpecItem() ? SpecItem()->arg_b : 0;
}

// Judged by the grade row and not by OptionDatas, so the answer is the same before and after the
// options are rolled. AddItem relies on this to decide about stacking.
bool ItemDataEquipment::HasOptions() const {
    return GradeSpec() && GradeSpec()->optionCount > 0;
}

double ItemDataEquipment::StatScore() const {
    double score = 0;
    for (const auto& [stat, value] : DicEqStat) score += value.ValueMain + value.ValueSub;
    return score;
}

// Starts from an empty map, so repeated calls don't add up. The base attack goes in first because
// it is assigned, and would overwrite an attack option that was already there.
void ItemDataEquipment::UpdateMetaData() {
    DicEqStat.clear();
    if (SpecEquipment() && SpecEquipment()->atk_value > 0) DicEqStat[eStat::ATK] = {SpecEquipment()->atk_value};
    for (const EquipmentOptionData& option : OptionDatas) AddStat(DicEqStat, option.Stat, {option.Value});
}

// Only tops up: a piece with one option and a grade that allows three gets two more, and the one
// it has is left alone.
void ItemDataEquipment::RollMissingOptions() {
    const TEquipmentOptionGrade* grade = GradeSpec();
    if (!grade || std::ssize(OptionDatas) >= grade->optionCount) return;

    const OptionPool pool = PoolOf(*this);
    // An empty pool ends the loop, which could otherwise neither pick a stat nor finish. The pool
    // is not reduced after a pick, so a piece can get the same stat twice.
    while (!pool.empty() && std::ssize(OptionDatas) < grade->optionCount) {
        const eStat stat = framework::Utils::RandomPick(pool)->stat;
        const int value = engine::Engine::Random().Range(grade->startMinValue, grade->startMaxValue + 1);
        OptionDatas.push_back({stat, static_cast<double>(value)});
    }
}

std::vector<int> ItemDataEquipment::RerollCandidates() const {
    std::vector<int> candidates;
    const TEquipmentOptionGrade* grade = GradeSpec();
    for (int i = 0; grade && i < std::ssize(OptionDatas); ++i) {
        // An option drops out only when it is both locked and at the cap. An unlocked one at the
        // cap can still change its stat.
        if (!OptionDatas[i].IsLocked || OptionDatas[i].Value < grade->maxOptionValue) candidates.push_back(i);
    }
    return candidates;
}

void ItemDataEquipment::RerollOptions() {
    const std::vector<int> candidates = RerollCandidates();
    if (candidates.empty()) return;

    const OptionPool pool = PoolOf(*this);
    // GradeSpec can't be null here, since RerollCandidates returns nothing without a grade row.
    const double maxValue = GradeSpec()->maxOptionValue;
    const int count = PickSelectCount(static_cast<int>(candidates.size()));
    for (const int index : framework::ListExtension::Shuffle(candidates).Take(count)) {
        EquipmentOptionData& option = OptionDatas[index];
        if (!option.IsLocked) option.Stat = PickStatExcept(pool, option.Stat);
        // With a value of 7.5 and a cap of 10, the room is 2.5, so at most 2 is added and the
        // result is at most 9.5.
        option.Value += PickValueIncrease(maxValue - option.Value);
    }
    UpdateMetaData();
    PDManager::RequestSave(eUserData::Equipment);
    OnUpdateProperty.Dispatch();
}

// Leaves the options and Levels empty: InitData rolls the options and fills the levels with 0.
void PlayerEquipment::CreateData() {
    for (const eItem type : kStartingEquipment) {
        Items.push_back(std::make_shared<ItemDataEquipment>(type, Root().Info->CreateUid()));
        Equipped.push_back(Items.back()->Uid);
    }
}

// The order matters. CreateDic indexes Equipped by slot, so the list is resized first; each item's
// Init looks up the worn piece in the maps; and UpdateMetaData publishes the stats that Init has
// built.
void PlayerEquipment::InitData() {
    Equipped.resize(kEquipmentTypeCount);
    Levels.resize(kEquipmentTypeCount);
    CreateDic();
    for (const auto& item : Items) item->Init(Root());
    MaxLevel = MaxOf(Facade::Spec()->TEquipmentLevel().All(), &TEquipmentLevel::level);
    UpdateMetaData();
}

void PlayerEquipment::CreateDic() {
    DicItem.clear();
    for (const auto& item : Items) DicItem[item->Uid] = item;
    // Every type gets an entry, null for an empty slot. EquipItem takes a type without an entry as
    // one that can't be worn.
    for (const auto type : base::EnumValues<eEquipmentType>()) DicEquipped[type] = Get(Equipped[SlotOf(type)]);
}

std::shared_ptr<ItemDataEquipment> PlayerEquipment::Get(int64_t uid) const {
    return FindShared(DicItem, uid);
}

std::shared_ptr<ItemDataEquipment> PlayerEquipment::GetEquipped(eEquipmentType type) const {
    return FindShared(DicEquipped, type);
}

bool PlayerEquipment::AddItem(eItem type) {
    const TItem* spec = SpecExtension::Get(type);
    if (spec && spec->rarity >= static_cast<int>(eRarity::LEGENDARY)) {
        Root().Info->Count(Root().Info->AcquireLegendEquipmentCount);
        StoreAchievementManager::Inst()->Report(eConditionType::AcquireLegendEquipment);
    }

    // Items of the same Id share a grade, so the first match settles whether this type stacks.
    // Only a new instance uses up a uid.
    if (const auto stack = FindBy(Items, &ItemDataEquipment::Id, type); stack && !stack->HasOptions()) {
        stack->Add(1);
    } else {
        const auto item = std::make_shared<ItemDataEquipment>(type, Root().Info->CreateUid());
        item->Init(Root());
        DicItem[item->Uid] = Items.emplace_back(item);
    }
    OnItemAddedOrRemoved.Dispatch();
    RequestSave();
    return true;
}

bool PlayerEquipment::RemoveItem(int64_t uid) {
    const auto item = Get(uid);
    if (!item) return false;
    // Must come before the erasures: UnEquipItem finds the piece through DicItem, and the slot
    // would otherwise keep the uid of a removed piece. The result is ignored because a piece that
    // isn't worn is fine too.
    UnEquipItem(uid);
    std::erase(Items, item);
    DicItem.erase(uid);
    OnItemAddedOrRemoved.Dispatch();
    RequestSave();
    return true;
}

bool PlayerEquipment::EquipItem(int64_t uid) {
    const auto item = Get(uid);
    if (!item || item->IsEquipped || !DicEquipped.contains(item->EquipmentType())) return false;
    Wear(item->EquipmentType(), item);
    return true;
}

bool PlayerEquipment::UnEquipItem(int64_t uid) {
    const auto item = Get(uid);
    if (!item || !item->IsEquipped) return false;
    Wear(item->EquipmentType(), nullptr);
    return true;
}

// Updates the worn map, the saved uid and both pieces' flags together, so a slot should change
// only through here. A null item empties the slot and saves 0. The stats are published before the
// event, so its listeners run after the totals have changed.
void PlayerEquipment::Wear(eEquipmentType type, std::shared_ptr<ItemDataEquipment> item) {
    if (const auto previous = std::exchange(DicEquipped[type], item)) previous->SetEquipped(false);
    if (item) item->SetEquipped(true);
    Equipped[SlotOf(type)] = item ? item->Uid : 0;
    UpdateMetaData();
    OnEquipChanged.Dispatch();
    RequestSave();
}

int PlayerEquipment::GetLevel(eEquipmentType type) const {
    return Levels.at(SlotOf(type));
}

bool PlayerEquipment::IsMaxLevel(eEquipmentType type) const {
    return GetLevel(type) >= MaxLevel;
}

bool PlayerEquipment::CanuLevelUp(eEquipmentType type) const {
    // The row is that of the current level, so it holds the price of leaving it: a slot at level 3
    // pays what row 3 asks.
    const TEquipmentLevel* level = FindShared(DicSpecLevel, type);
    return level && !IsMaxLevel(type) && ItemSystem::CanUse(eItem::GOLD, level->gold) &&
           ItemSystem::CanUse(LevelUpScroll(type), level->scroll);
}

eItem PlayerEquipment::LevelUpScroll(eEquipmentType type) {
    const auto* material = SpecExtension::GetByEquipmentType(Facade::Spec()->TEquipmentLevelMaterial(), type);
    return material ? material->item_id : eItem::NONE;
}

bool PlayerEquipment::TryLevelUp(eEquipmentType type) {
    constexpr std::string_view kAt = "EQUIPMENT_LEVEL_UP";
    if (!CanuLevelUp(type)) return false;

    // Refers to the table's row and not to the map entry, which UpdateMetaData replaces below.
    // CanuLevelUp has already ruled out null and checked both prices, so neither is taken alone.
    const TEquipmentLevel& level = *DicSpecLevel[type];
    const std::string atDetail = base::Format("EQUIPMENT_LEVEL_UP_{0}", type);
    ItemSystem::Use(eItem::GOLD, level.gold, kAt, atDetail);
    ItemSystem::Use(LevelUpScroll(type), level.scroll, kAt, atDetail);
    ++Levels[SlotOf(type)];
    UpdateMetaData();
    OnLevelUpChanged.Dispatch();
    MissionConditionManager::ReportMission(eMissionType::UPGRADE_GEAR, 1);
    RequestSave();
    return true;
}

bool PlayerEquipment::DisassembleItem(int64_t uid) {
    int64_t refundCount = 0;
    return DisassembleItem(uid, refundCount);
}

bool PlayerEquipment::DisassembleItem(int64_t uid, int64_t& refundCount) {
    constexpr std::string_view kAt = "DISASSEMBLE";
    refundCount = 0;
    const auto item = Get(uid);
    if (!item || !item->SpecEquipment()) return false;
    const int64_t units = item->AmountToDisplay();
    // A worn piece stays and gives up only its spare units, while an unworn one is removed whole.
    // With no spare units nothing happens. The local pointer keeps a removed item alive for the
    // reads below.
    if (units <= 0 || !(item->IsEquipped ? item->Use(units) : RemoveItem(uid))) return false;

    refundCount = GetRefineRefund(*item);
    Accumulate(DisassembleCount, units);
    MissionConditionManager::ReportMission(eMissionType::EQ_DISASSEMBLE_COUNT, units);
    // Counts calls, while the line above counts units: a stack of 5 reports 5 there and 1 here.
    MissionConditionManager::ReportMission(eMissionType::EQ_DISASSEMBLE_COUNT_ACC, 1);
    // The refund is added once, not per unit: 3 units at 10 stones with a refund of 5 give 35.
    // Sums too large for the type stop at its limit.
    const int64_t stones = SaturatingMultiply(item->SpecEquipment()->disassemble_count, units);
    ItemSystem::Add(eItem::EQ_ENCHANT_STONE, SaturatingAdd(stones, refundCount), kAt, kAt);
    RequestSave();
    return true;
}

int64_t PlayerEquipment::GetRefineRefund(const ItemDataEquipment& item) {
    const double percent = SpecCall::Option(eOption::EQUIPMENT_REFINE_REFUND);
    if (item.RefineSpentEnchantStone <= 0 || percent <= 0) return 0;
    // Rounds up, so 50 percent of 75 spent stones gives back 38.
    return base::SaturateCast<int64_t>(std::ceil(percent * static_cast<double>(item.RefineSpentEnchantStone) / 100));
}

// Also refreshes DicSpecLevel, from which the next level's price is read, so it must run after
// each change in Levels. A slot's level adds its attack even when nothing is worn there.
void PlayerEquipment::UpdateMetaData() {
    const StatPublisher publisher("EQUIPMENT");
    for (const auto& [type, item] : DicEquipped) {
        if (item) publisher.Add(item->DicEqStat);
    }
    for (const auto type : base::EnumValues<eEquipmentType>()) {
        const TEquipmentLevel* level = SpecExtension::GetByLevel(Facade::Spec()->TEquipmentLevel(), GetLevel(type));
        DicSpecLevel[type] = level;
        if (level && level->atk_value > 0) publisher.Add(eStat::ATK, {level->atk_value});
    }
}

}  // namespace game
