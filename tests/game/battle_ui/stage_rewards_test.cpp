/*
 * Checks what a battle leaves behind: the pay for a won or lost stage, level-up rewards, the popup
 * that reveals a bundle, and the order of an ability chain. Tests that depend on particular rows
 * write them into the spec tables and call ApplyTables before using the game code, then compare
 * the outcome with literal amounts. The popup tests drive the real popups, by stepping frames or
 * by tapping, because their state changes over time.
 */
#include "game/battle_ui/results/stage_rewards.h"

#include "game/battle_ui/popups/popup_skill_info.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/save/player_info.h"
#include "game/screens/rewards/popup_level_up.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "game/shell/items/cell_item_view.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

using enum eItem;
using Items = std::vector<ItemAmount>;

class Rewards : public support::TunedPlayerTest {};

TEST_F(Rewards, AStagePaysByItsOutcomeAndTheWaveReached) {
    SetRows<TWaveReward>({
        {.id = 1, .wave = 1, .gold_offset = -1, .random_tower = 1.9f, .trait_stone_offset = 9},
        {.id = 2, .wave = 20, .gold_offset = 100, .random_tower_offset = 1, .trait_stone_offset = -1},
    });
    ApplyTables();
    const TStageReward stage{.gold = 500,
                             .random_tower = 4,
                             .trait_stone = 3,
                             .exp = 40,
                             .stage_reward_type = {GOLD},
                             .stage_reward_value = {7},
                             .stage_clear_reward_type = {GEM},
                             .stage_clear_reward_value = {10}};

    // The 500 gold of the stage and the typed reward of 7 gold stack into one entry of 507.
    EXPECT_EQ(Contents(StageRewards::ForWin(stage)),
              (Items{{GOLD, 507}, {GEM, 10}, {RANDOM_TOWER_EQUAL, 4}, {TRAIT_STONE, 3}, {EXP, 40}}));
    // Wave offsets are taken off the stage's own amounts. At 25 the row of wave 20 applies: gold
    // is 500 - 100 + 7 = 407 and towers are 4 - 1 = 3. An offset of -1 pays nothing of its kind,
    // and at level 0 the 1.9 towers are cut down to 1.
    const std::pair<int, Items> losses[] = {
        {0, {{GOLD, 7}, {RANDOM_TOWER_EQUAL, 1}, {EXP, 40}}},
        {5, {{GOLD, 7}, {EXP, 40}}},
        {25, {{GOLD, 407}, {RANDOM_TOWER_EQUAL, 3}, {EXP, 40}}},
    };
    for (const auto& [level, paid] : losses) EXPECT_EQ(Contents(StageRewards::ForLoss(stage, level, true)), paid);
    // With the flag off the wave no longer matters and the typed 7 gold is all that is paid.
    EXPECT_EQ(Contents(StageRewards::ForLoss(stage, 25, false)), (Items{{GOLD, 7}}));
    EXPECT_EQ(Contents(StageRewards::PreviewLoss(stage, 25, true)), (Items{{GOLD, 407}, {RANDOM_TOWER, 3}}));
}

TEST_F(Rewards, LevelRewardsWaitThroughARestartAndArePaidOnce) {
    // 25 experience covers two steps of 10, so the rewards of levels 2 and 3 fall due together: 5
    // + 7 = 12 gems. The unknown item and the gold without a matching count must not keep those
    // gems from being paid.
    SetRows<TUserLevel>({
        {.id = 1, .level = 1, .exp = 10},
        {.id = 2, .level = 2, .exp = 10, .reward_id = {"GEM", "NO_SUCH_ITEM"}, .reward_count = {5, 1}},
        {.id = 3, .level = 3, .exp = 10, .reward_id = {"GEM", "GOLD"}, .reward_count = {7}},
        {.id = 4, .level = 4, .exp = 10},
    });
    ApplyTables();
    const int64_t gems = Held(GEM);
    support::Give(EXP, 25);
    SaveAndRestart();
    ASSERT_TRUE(Data().Info->HasPendingLevelUp());

    const auto popup = PopupManager::Show<PopupLevelUP>();
    auto closed = popup->SetData(Data().Info->PendingLevelUpFrom, Data().Info->PendingLevelUpTo);
    _engine.StepSeconds(1);
    // The task stays open for as long as the popup is up, so a caller can wait on it for the
    // player to close the popup.
    EXPECT_FALSE(closed.IsCompleted());
    popup->Hide();
    _engine.StepSeconds(1);
    EXPECT_TRUE(closed.IsCompleted());

    support::StopPlayer();
    ASSERT_TRUE(support::StartPlayer());
    EXPECT_EQ(Held(GEM), gems + 12);
    EXPECT_FALSE(Data().Info->HasPendingLevelUp());
}

TEST_F(Rewards, TheFirstTapCompletesTheRevealAndTheSecondCloses) {
    RewardBundle bundle;
    for (const eItem item : {GOLD, GEM, EXP}) bundle.Add(item, 5);
    const auto popup = PopupManager::Show<PopupRewardCommon>();
    popup->SetData(bundle);
    const auto cells = popup->GetComponentsInChildren<CellItemViewCommon>();
    ASSERT_EQ(cells.size(), 3);
    // A scale of 0 means the last cell has not been revealed yet; the first tap has to bring it to
    // 1 without hiding the popup.
    EXPECT_EQ(cells.back()->GetNode()->LocalScale().x, 0);

    popup->OnClickTouchPanel();
    EXPECT_EQ(cells.back()->GetNode()->LocalScale().x, 1);
    EXPECT_FALSE(popup->IsHiding());
    popup->OnClickTouchPanel();
    EXPECT_TRUE(popup->IsHiding());
}

TEST_F(Rewards, AChainIsShownFromItsHeadAndACircleEnds) {
    const auto link = [](int id, std::vector<int> needs) {
        return TTowerAbility{.id = id, .abilityType = eAbilityType::CHAIN, .need_abilities = std::move(needs)};
    };
    // The rows are out of order on purpose. Card 1 needs 0, which has no card, so it is the head;
    // 8 and 9 need each other and have no head at all.
    AddRows(Facade::Spec()->TTowerAbility(), {link(3, {2}), link(1, {0}), link(2, {1}), link(8, {9}), link(9, {8})});
    ApplyTables();
    const auto& cards = Facade::Spec()->TTowerAbility();

    // Starting from the middle card still yields its predecessor and its successor.
    EXPECT_EQ(PanelSkillChain::BuildChain(cards.Get(2)), (CardList{cards.Get(1), cards.Get(2), cards.Get(3)}));
    EXPECT_EQ(PanelSkillChain::BuildChain(cards.Get(8)).size(), 2);
}

}  // namespace
}  // namespace game
