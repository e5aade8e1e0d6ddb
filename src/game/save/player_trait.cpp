/*
 * Raises the trait level for gold and trait stones and publishes the stats that come with it. Only
 * Level is saved, so UpdateMetaData and UpdateStat have to run after loading and after each
 * level-up to bring the prices and stats in line.
 */
#include "game/save/player_trait.h"

#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/stat_publisher.h"

namespace game {

void PlayerTrait::InitData() {
    UpdateMetaData();
    UpdateStat();
}

void PlayerTrait::UpdateMetaData() {
    const auto& traits = Facade::Spec()->TTrait();
    MaxLevel = MaxOf(traits.All(), &TTrait::level);
    // The price stands in the row of the level to be reached: at level 4, row 5 is read. MaxLevel
    // has to be set before this line, since IsMaxLevel compares with it.
    const TTrait* next = IsMaxLevel() ? nullptr : SpecExtension::GetByLevel(traits, Level + 1);
    NeedLevelUpGoldCost = next ? next->cost_gold : kUnlimited;
    NeedLevelUpTraitStoneCost = next ? next->cost_trait_stone : kUnlimited;
}

void PlayerTrait::UpdateStat() const {
    const StatPublisher publisher("TRAIT");
    for (const TTrait* trait : SpecExtension::GetAllByLevel(Facade::Spec()->TTrait(), Level)) {
        publisher.Add(trait->stat, {trait->value, trait->value_sub});
    }
}

bool PlayerTrait::CanLevelUp() const {
    return !IsMaxLevel() && ItemSystem::CanUse(eItem::GOLD, NeedLevelUpGoldCost) &&
           ItemSystem::CanUse(eItem::TRAIT_STONE, NeedLevelUpTraitStoneCost);
}

bool PlayerTrait::TryLevelUp() {
    constexpr std::string_view kAt = "TRAIT_LEVEL_UP";
    if (!CanLevelUp()) return false;
    // Both payments come before UpdateMetaData, which replaces the two prices with those of the
    // following level.
    ItemSystem::Use(eItem::GOLD, NeedLevelUpGoldCost, kAt, kAt);
    ItemSystem::Use(eItem::TRAIT_STONE, NeedLevelUpTraitStoneCost, kAt, kAt);
    ++Level;
    UpdateMetaData();
    UpdateStat();
    MissionConditionManager::ReportMission(eMissionType::UPGRADE_RESEARCH, 1);
    RequestSave();
    OnLevelUp.Dispatch();
    return true;
}

}  // namespace game
