// Look-ups over the tables by something other than their key. Each scans its table in payload order and caches nothing.
// A single row is the first match, or null; sorting is stable.
#pragma once

#include <string_view>
#include <vector>

#include "game/gamedata/spec_data.h"
#include "game/gamedata/table_list.h"

namespace game {

enum class eEquipmentType;
enum class eItem;
enum class eItemMainType;
enum class eQuestCategory;
enum class eStageType;
enum class eTowerType;

template <class Row>
using RowList = std::vector<const Row*>;

namespace SpecExtension {

template <class Row>
using Table = const SpecData<int, Row>&;
using ItemTable = const SpecData<std::string_view, TItem>&;

const TItem* Get(ItemTable table, eItem type);
/// The same, in the table that is loaded now.
const TItem* Get(eItem type);
RowList<TItem> GetByMainType(ItemTable table, eItemMainType type);
RowList<TChest> GetByGroupId(Table<TChest> table, int groupId);
RowList<TSelectChest> GetByGroupId(Table<TSelectChest> table, int groupId);

const TEquipment* GetByItemId(Table<TEquipment> table, eItem type);
RowList<TEquipmentOption> GetByGroupId(Table<TEquipmentOption> table, int groupId);
const TEquipmentOptionGrade* GetByRarityGrade(Table<TEquipmentOptionGrade> table, int rarity, int grade);
const TEquipmentOptionPrice* GetByRarityGrade(Table<TEquipmentOptionPrice> table, int rarity, int grade);
const TEquipmentLevel* GetByLevel(Table<TEquipmentLevel> table, int level);
const TEquipmentLevelMaterial* GetByEquipmentType(Table<TEquipmentLevelMaterial> table, eEquipmentType type);
const TChip* GetByItemId(Table<TChip> table, eItem type);

const TTowerLevelUp* GetByLevel(Table<TTowerLevelUp> table, eTowerType type, int level);
RowList<TTowerLevelUp> GetByTowerType(Table<TTowerLevelUp> table, eTowerType type);
const TTowerInfo* GetByTowerType(Table<TTowerInfo> table, eTowerType type);

const TTrait* GetByLevel(Table<TTrait> table, int level);
/// The rows of every level up to this one.
RowList<TTrait> GetAllByLevel(Table<TTrait> table, int level);
const TUserLevel* GetByLevel(Table<TUserLevel> table, int level);
RowList<TMission> GetByCategory(Table<TMission> table, eQuestCategory category);

/// Of any stage type.
const TStageReward* GetByStageId(Table<TStageReward> table, int stageId);
const TStageReward* GetByStage(Table<TStageReward> table, int stage, eStageType type);
const TStageProgressReward* GetByType(Table<TStageProgressReward> table, eStageType type);
const TDungeonUnlock* GetByStage(Table<TDungeonUnlock> table, eStageType dungeonType, int dungeonStage);

template <class Row>
concept SkinLevelRow = requires { &Row::skinId; };

/// A skin's levels, lowest first.
template <SkinLevelRow Row>
RowList<Row> GetBySkinId(Table<Row> table, int skinId);
/// Levels count from 1.
template <SkinLevelRow Row>
const Row* GetBySkinLevel(Table<Row> table, int skinId, int level);
template <SkinLevelRow Row>
int GetMaxLevel(Table<Row> table, int skinId);

RowList<TDomePromotion> GetAllOrderByLevel(Table<TDomePromotion> table);
const TDomePromotion* GetByLevel(Table<TDomePromotion> table, int level);
int GetMaxLevel(Table<TDomePromotion> table);
bool IsBreakthroughLevel(Table<TDomePromotion> table, int level);
RowList<TDomeScience> GetAllOrderByNeedLevel(Table<TDomeScience> table);
RowList<TDomeScience> GetUnlockedByPromotionLevel(Table<TDomeScience> table, int promotionLevel);
RowList<eDomeScienceLevel> GetByScienceId(Table<eDomeScienceLevel> table, int scienceId);
const eDomeScienceLevel* GetByScienceLevel(Table<eDomeScienceLevel> table, int scienceId, int level);
int GetMaxLevel(Table<eDomeScienceLevel> table, int scienceId);

/// Sorted by level.
RowList<TPassLevel> GetByPassId(Table<TPassLevel> table, int passId);
int GetMaxLevel(Table<TPassLevel> table, int passId);

/// The item of a privilege type; NONE for a type that is no privilege.
eItem ToSpecialItem(int privilegeType);
/// The sum of an effect over the privileges that the player holds now.
int GetActivePrivilegeValue(Table<TPrivilege> table, std::string_view effectType);
bool HasActivePrivilege(Table<TPrivilege> table, std::string_view effectType);
RowList<TPrivilege> GetBySpecialItem(Table<TPrivilege> table, eItem specialType);
const TPrivilegeReward* GetBySpecialItem(Table<TPrivilegeReward> table, eItem specialType);

}  // namespace SpecExtension
}  // namespace game
