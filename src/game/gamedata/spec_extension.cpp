/*
 * Answers look-ups over the loaded tables by scanning rows, and by direct key access where the
 * wanted value is the key. A caller passes a table, a predicate picks one row or a list, and lists
 * that stand for a ladder of levels are then sorted, so that a level can be read as a position.
 * The results are pointers to rows that the tables own, so they must not outlive the tables they
 * came from. The level look-ups for skins and dome sciences rebuild their sorted list at each
 * call, which matters in a loop.
 */
#include "game/gamedata/spec_extension.h"

#include <algorithm>
#include <utility>

#include "game/gamedata/rows/dome_rows.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/rows/skin_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"

namespace game::SpecExtension {
namespace {

constexpr int kBreakthroughLevelType = 1;
/// By privilege type.
constexpr eItem kSpecialItems[] = {eItem::SPEICAL_PREMIUM, eItem::SPEICAL_NORMAL};

template <class Key, class Row, class Test>
const Row* First(const SpecData<Key, Row>& table, Test test) {
    // Bound by reference because the address of the row is returned; a copy would leave the caller
    // with a dangling pointer.
    for (const Row& row : table.All()) {
        if (test(row)) return &row;
    }
    return nullptr;
}

// Keeps the order of the table, and gives an empty list, not null, when nothing matches. The rows
// are not copied.
template <class Key, class Row, class Test>
RowList<Row> Where(const SpecData<Key, Row>& table, Test test) {
    RowList<Row> rows;
    for (const Row& row : table.All()) {
        if (test(row)) rows.push_back(&row);
    }
    return rows;
}

// Takes the list by value, so a caller can pass a fresh result of Where and get the same list back
// sorted. Stability is relied on: rows with equal values keep the order they came in, which lets
// two sorts be chained.
template <class Row>
RowList<Row> SortedBy(RowList<Row> rows, int Row::* column) {
    std::stable_sort(rows.begin(), rows.end(),
                     [column](const Row* a, const Row* b) { return a->*column < b->*column; });
    return rows;
}

template <class Row>
RowList<Row> AllById(Table<Row> table) {
    return SortedBy(Where(table, [](const Row&) { return true; }), &Row::id);
}

// Reads a level as a position counted from 1, without looking at a level column. With three rows,
// level 1 is index 0 and level 3 is index 2, while 0 and 4 give null. The list must already be
// sorted.
template <class Row>
const Row* AtLevel(const RowList<Row>& levels, int level) {
    return level >= 1 && level <= std::ssize(levels) ? levels[level - 1] : nullptr;
}

}  // namespace

// The item table is keyed by text, so the enum value is first turned into its member name. A value
// without a member falls back on the text that EnumName gives for it.
const TItem* Get(ItemTable table, eItem type) {
    const base::EnumTable::Member* member = EnumTableOf(type).Find(static_cast<int>(type));
    return member ? table.Get(member->name) : table.Get(base::EnumName(type));
}

const TItem* Get(eItem type) {
    return Get(Facade::Spec()->TItem(), type);
}

RowList<TItem> GetByMainType(ItemTable table, eItemMainType type) {
    return Where(table, [=](const auto& row) { return row.main_type == type; });
}

RowList<TChest> GetByGroupId(Table<TChest> table, int groupId) {
    return Where(table, [=](const auto& row) { return row.group_id == groupId; });
}

RowList<TSelectChest> GetByGroupId(Table<TSelectChest> table, int groupId) {
    return Where(table, [=](const auto& row) { return row.group_id == groupId; });
}

RowList<TEquipmentOption> GetByGroupId(Table<TEquipmentOption> table, int groupId) {
    return Where(table, [=](const auto& row) { return row.group_id == groupId; });
}

const TEquipment* GetByItemId(Table<TEquipment> table, eItem type) {
    return First(table, [=](const auto& row) { return row.item_id == type; });
}

const TChip* GetByItemId(Table<TChip> table, eItem type) {
    return First(table, [=](const auto& row) { return row.item_id == type; });
}

// Rarity and grade form the key together, so a row that matches just one of them is passed over.
const TEquipmentOptionGrade* GetByRarityGrade(Table<TEquipmentOptionGrade> table, int rarity, int grade) {
    return First(table, [=](const auto& row) { return row.rarity == rarity && row.grade == grade; });
}

const TEquipmentOptionPrice* GetByRarityGrade(Table<TEquipmentOptionPrice> table, int rarity, int grade) {
    return First(table, [=](const auto& row) { return row.rarity == rarity && row.grade == grade; });
}

// Compares the level column and not the position, so a gap in the levels gives null and not a
// neighbouring level.
const TEquipmentLevel* GetByLevel(Table<TEquipmentLevel> table, int level) {
    return First(table, [=](const auto& row) { return row.level == level; });
}

const TTrait* GetByLevel(Table<TTrait> table, int level) {
    return First(table, [=](const auto& row) { return row.level == level; });
}

const TUserLevel* GetByLevel(Table<TUserLevel> table, int level) {
    return First(table, [=](const auto& row) { return row.level == level; });
}

// The column holds a plain int here, hence the cast of the enum before the comparison.
const TEquipmentLevelMaterial* GetByEquipmentType(Table<TEquipmentLevelMaterial> table, eEquipmentType type) {
    return First(table, [=](const auto& row) { return row.equipment_type == static_cast<int>(type); });
}

const TTowerLevelUp* GetByLevel(Table<TTowerLevelUp> table, eTowerType type, int level) {
    return First(table, [=](const auto& row) { return row.tower_type == type && row.level == level; });
}

RowList<TTowerLevelUp> GetByTowerType(Table<TTowerLevelUp> table, eTowerType type) {
    return Where(table, [=](const auto& row) { return row.tower_type == type; });
}

const TTowerInfo* GetByTowerType(Table<TTowerInfo> table, eTowerType type) {
    return First(table, [=](const auto& row) { return row.tower_type == type; });
}

// The limit is inclusive: level 3 gives the rows of levels 1, 2 and 3. They stay in table order
// and are not sorted by level.
RowList<TTrait> GetAllByLevel(Table<TTrait> table, int level) {
    return Where(table, [=](const auto& row) { return row.level <= level; });
}

RowList<TMission> GetByCategory(Table<TMission> table, eQuestCategory category) {
    return Where(table, [=](const auto& row) { return row.category == category; });
}

const TStageReward* GetByStageId(Table<TStageReward> table, int stageId) {
    return First(table, [=](const auto& row) { return row.stage_id == stageId; });
}

// Narrower than GetByStageId, which takes the first row with the stage number whatever its type.
const TStageReward* GetByStage(Table<TStageReward> table, int stage, eStageType type) {
    return First(table, [=](const auto& row) { return row.stage_id == stage && row.type == type; });
}

const TStageProgressReward* GetByType(Table<TStageProgressReward> table, eStageType type) {
    return First(table, [=](const auto& row) { return row.type == type; });
}

const TDungeonUnlock* GetByStage(Table<TDungeonUnlock> table, eStageType dungeonType, int dungeonStage) {
    return First(table,
                 [=](const auto& row) { return row.dungeonType == dungeonType && row.dungeonStage == dungeonStage; });
}

// The order by id is what defines the levels, since GetBySkinLevel counts positions in this list.
// Rows with the ids 12, 10 and 11 become 10, 11 and 12, so level 2 is the row with id 11.
template <SkinLevelRow Row>
RowList<Row> GetBySkinId(Table<Row> table, int skinId) {
    return SortedBy(Where(table, [=](const auto& row) { return row.skinId == skinId; }), &Row::id);
}

template <SkinLevelRow Row>
const Row* GetBySkinLevel(Table<Row> table, int skinId, int level) {
    return AtLevel(GetBySkinId(table, skinId), level);
}

// Levels are positions from 1, so the number of rows is also the highest level. A skin without
// rows gives 0.
template <SkinLevelRow Row>
int GetMaxLevel(Table<Row> table, int skinId) {
    return static_cast<int>(GetBySkinId(table, skinId).size());
}

// The templates are defined in this source file, so other files can link only to the instances
// made here. A new row type with a skinId needs its own line below, or its callers compile but
// fail to link.
#define QS_SKIN_LOOKUPS(Row)                                  \
    template RowList<Row> GetBySkinId(Table<Row>, int);       \
    template const Row* GetBySkinLevel(Table<Row>, int, int); \
    template int GetMaxLevel(Table<Row>, int)
QS_SKIN_LOOKUPS(TCharacterSkinLevel);
QS_SKIN_LOOKUPS(TWeaponSkinLevel);
QS_SKIN_LOOKUPS(TCoreSkinLevel);
QS_SKIN_LOOKUPS(TDomeSkinLevel);

// Sorting by id is sorting by level, because in this table the id is the level; GetMaxLevel and
// GetByLevel depend on the same rule.
RowList<TDomePromotion> GetAllOrderByLevel(Table<TDomePromotion> table) {
    return AllById(table);
}

const TDomePromotion* GetByLevel(Table<TDomePromotion> table, int level) {
    return table.Get(level);
}

// Returns the highest id, not the number of rows: ids 1, 2 and 5 give 5. The test for an empty
// table must come first, as max_element would then return the end, which cannot be read.
int GetMaxLevel(Table<TDomePromotion> table) {
    return table.All().empty() ? 0 : std::ranges::max_element(table.All(), {}, &TDomePromotion::id)->id;
}

// A level that has no row counts as no breakthrough.
bool IsBreakthroughLevel(Table<TDomePromotion> table, int level) {
    const TDomePromotion* row = table.Get(level);
    return row && row->levelType == kBreakthroughLevelType;
}

// Sorts by id first and by needLevel second, so the stable sort leaves rows of equal needLevel in
// id order. Ids 2 and 1 that both need level 5, and id 3 that needs level 1, come out as 3, 1, 2.
RowList<TDomeScience> GetAllOrderByNeedLevel(Table<TDomeScience> table) {
    return SortedBy(AllById(table), &TDomeScience::needLevel);
}

RowList<TDomeScience> GetUnlockedByPromotionLevel(Table<TDomeScience> table, int promotionLevel) {
    RowList<TDomeScience> rows = GetAllOrderByNeedLevel(table);
    // A science whose needLevel equals the promotion level is kept, and erasing leaves the order
    // intact.
    std::erase_if(rows, [=](const TDomeScience* row) { return row->needLevel > promotionLevel; });
    return rows;
}

RowList<eDomeScienceLevel> GetByScienceId(Table<eDomeScienceLevel> table, int scienceId) {
    return SortedBy(Where(table, [=](const auto& row) { return row.scienceId == scienceId; }), &eDomeScienceLevel::id);
}

// Takes the level as a position in the list sorted by id. With the ids 10, 11, 11 and 12, level 2
// gives the first 11, level 3 gives null because level 2 has the same id, and level 4 gives 12.
// Level 1 has nothing below it to compare with.
const eDomeScienceLevel* GetByScienceLevel(Table<eDomeScienceLevel> table, int scienceId, int level) {
    const RowList<eDomeScienceLevel> levels = GetByScienceId(table, scienceId);
    const eDomeScienceLevel* row = AtLevel(levels, level);
    // Rows that share an id share the lower level, and the higher one does not exist.
    const eDomeScienceLevel* below = row ? AtLevel(levels, level - 1) : nullptr;
    return below && below->id == row->id ? nullptr : row;
}

// Counts rows, including those that share an id.
int GetMaxLevel(Table<eDomeScienceLevel> table, int scienceId) {
    return static_cast<int>(GetByScienceId(table, scienceId).size());
}

RowList<TPassLevel> GetByPassId(Table<TPassLevel> table, int passId) {
    return SortedBy(Where(table, [=](const auto& row) { return row.passId == passId; }), &TPassLevel::level);
}

// The list is sorted by level, so its last row holds the highest. This is the value in the column
// and not a count: levels 1, 2 and 5 give 5.
int GetMaxLevel(Table<TPassLevel> table, int passId) {
    const RowList<TPassLevel> levels = GetByPassId(table, passId);
    return levels.empty() ? 0 : levels.back()->level;
}

// The privilege type is an index into kSpecialItems: 0 gives SPEICAL_PREMIUM, 1 gives
// SPEICAL_NORMAL, and -1 or 2 gives NONE.
eItem ToSpecialItem(int privilegeType) {
    return privilegeType >= 0 && privilegeType < std::ssize(kSpecialItems) ? kSpecialItems[privilegeType] : eItem::NONE;
}

RowList<TPrivilege> GetBySpecialItem(Table<TPrivilege> table, eItem specialType) {
    return Where(table, [=](const auto& row) { return ToSpecialItem(row.privilegeType) == specialType; });
}

// The inverse of ToSpecialItem: the position of the item in kSpecialItems is the key of the reward
// row, so SPEICAL_NORMAL reads key 1. Reordering that array would change both directions.
const TPrivilegeReward* GetBySpecialItem(Table<TPrivilegeReward> table, eItem specialType) {
    const eItem* found = std::ranges::find(kSpecialItems, specialType);
    return found == std::end(kSpecialItems) ? nullptr : table.Get(static_cast<int>(found - kSpecialItems));
}

}  // namespace game::SpecExtension
