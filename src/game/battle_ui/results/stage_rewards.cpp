/*
 * Works out stage payments from table rows without granting anything. A win joins the fixed
 * reward, the clear bonus and the full loot. A loss joins the fixed reward with loot cut down by
 * the wave reached, or pays the fixed reward alone. The previews use the same helpers with another
 * item for the random tower, so a change to a helper alters both what is shown and what is paid.
 */
#include "game/battle_ui/results/stage_rewards.h"

#include <algorithm>

#include "game/gamedata/rows/stage_rows.h"
#include "game/helpers/facade.h"

namespace game::StageRewards {
namespace {

RewardBundle Merge(std::initializer_list<RewardBundle> bundles) {
    return RewardBundleUtil::MergeRewardBundles(bundles);
}

RewardBundle BundleOf(std::initializer_list<ItemAmount> items) {
    RewardBundle bundle;
    for (const auto& [type, amount] : items) {
        // Drops zero and negative amounts, so callers can pass the results of subtractions
        // unchecked.
        if (amount > 0) bundle.Add(type, amount);
    }
    return bundle;
}

RewardBundle AlwaysPaid(const TStageReward& stage) {
    return RewardBundleUtil::CreateRewardBundle(stage.stage_reward_type, stage.stage_reward_value);
}

RewardBundle ClearBonus(const TStageReward& stage) {
    return RewardBundleUtil::CreateRewardBundle(stage.stage_clear_reward_type, stage.stage_clear_reward_value);
}

RewardBundle FullLoot(const TStageReward& stage, eItem randomTower) {
    return BundleOf({{eItem::GOLD, stage.gold},
                     {randomTower, stage.random_tower},
                     {eItem::TRAIT_STONE, stage.trait_stone},
                     {eItem::RANDOM_EQUIPMENT_SCROLL, stage.random_equipment_scroll},
                     {eItem::EXP, stage.exp},
                     {stage.chip_reward, stage.chip_count},
                     {stage.equipment_reward, stage.equipment_count}});
}

const TWaveReward* FindWaveRow(int level) {
    // Levels count from 0 and waves from 1: level 0 looks up wave 1, and level 25 would be wave 26
    // but is held at 20.
    const int wave = std::clamp(level + 1, 1, kLastPaidWave);
    for (const TWaveReward& row : Facade::Spec()->TWaveReward().All()) {
        if (row.wave == wave) return &row;
    }
    return nullptr;
}

/// A negative offset pays none.
int Reduced(int full, int offset) {
    // A full amount of 100 with an offset of 30 pays 70. An offset of 120 gives -20, which
    // BundleOf then leaves out. An offset of 0 pays the full amount.
    return offset >= 0 ? full - offset : 0;
}

RewardBundle PartialLoot(const TStageReward& stage, int level, eItem randomTower) {
    const TWaveReward* wave = FindWaveRow(level);
    // A wave without a row pays no loot, but ForLoss still adds the fixed reward and the
    // experience.
    if (!wave) return RewardBundle();
    // A positive amount in the wave row is paid as it stands. Otherwise the stage's amount is
    // reduced by the offset, and the random towers follow the same rule.
    const int gold = wave->gold > 0 ? wave->gold : Reduced(stage.gold, wave->gold_offset);
    const int towers = wave->random_tower > 0 ? base::SaturateCast<int>(wave->random_tower)
                                              : Reduced(stage.random_tower, wave->random_tower_offset);
    return BundleOf(
        {{eItem::GOLD, gold},
         {randomTower, towers},
         {eItem::TRAIT_STONE, Reduced(stage.trait_stone, wave->trait_stone_offset)},
         {eItem::RANDOM_EQUIPMENT_SCROLL, Reduced(stage.random_equipment_scroll, wave->random_equipment_scroll_offset)},
         {stage.equipment_reward, Reduced(stage.equipment_count, wave->random_equipment_offset)},
         {stage.chip_reward, Reduced(stage.chip_count, wave->random_chip_offset)}});
}

}  // namespace

RewardBundle ForWin(const TStageReward& stage) {
    return Merge({AlwaysPaid(stage), ClearBonus(stage), FullLoot(stage, eItem::RANDOM_TOWER_EQUAL)});
}

RewardBundle ForLoss(const TStageReward& stage, int level, bool paysForWaves) {
    if (!paysForWaves) return AlwaysPaid(stage);
    // PartialLoot holds no experience, so it is added here in full, whatever the wave.
    return Merge(
        {AlwaysPaid(stage), PartialLoot(stage, level, eItem::RANDOM_TOWER_EQUAL), BundleOf({{eItem::EXP, stage.exp}})});
}

RewardBundle PreviewWin(const TStageReward& stage) {
    return Merge({FullLoot(stage, eItem::RANDOM_TOWER), AlwaysPaid(stage), ClearBonus(stage)});
}

RewardBundle PreviewLoss(const TStageReward& stage, int level, bool paysForWaves) {
    if (!paysForWaves) return AlwaysPaid(stage);
    return Merge({AlwaysPaid(stage), PartialLoot(stage, level, eItem::RANDOM_TOWER)});
}

}  // namespace game::StageRewards
