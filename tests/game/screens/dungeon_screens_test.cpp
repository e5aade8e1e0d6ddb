/*
 * Tests the dungeon screens: which stage opens first, what entering and sweeping cost, and when
 * floor and daily rewards are paid. The gauge arithmetic is checked alone, while the rest runs in
 * a booted game that starts from the lobby with its contents unlocked. Progress is written
 * straight into the save, usually before the popup opens, and results are read from item balances.
 * Repeated taps come without a frame between them, so a handler has to record its effect at once.
 */
#include <gtest/gtest.h>

#include "game/battle/in_game_manager.h"
#include "game/economy/calendars/player_shield_dungeon_reward.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/dungeon/popup_dungeon_info.h"
#include "game/lobby/dungeon/ui_lobby_dungeon.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/screens/dungeon/popup_shield_dungeon_info.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/booted_game_test.h"
#include "game/support/player_test.h"

namespace game {
namespace {

// A row's first half fills from the midpoint with the previous row up to its own floor, and its
// second half from there to the midpoint with the next row. The two halves that meet at floor 15
// must agree: the lower is full just as the upper begins.
TEST(ShieldDungeonStrip, HalfGaugesMeetHalfwayBetweenNeighbouringFloors) {
    // Rows at floors 10 and 20, with floor 15 cleared.
    EXPECT_EQ(SlotShieldDungeonProgress::CalcFirstRatio(15, 20, 10), 0);
    EXPECT_EQ(SlotShieldDungeonProgress::CalcSecondRatio(15, 10, 20), 1);
    // One neighbour serves both directions: below the required floor it is the previous row, above
    // it the next, and -1 means that there is none.
    struct Case {
        int cleared, required, neighbour;
        float first, second;
    };
    const Case cases[] = {
        {2, 4, -1, 0.5f, 0},     // the first row fills from floor 0
        {4, 4, -1, 1, 1},        // the last row's second half is full once reached
        {8, 10, 4, 1.f / 3, 0},  // halfway to the previous row is at 7
        {12, 10, 20, 1, 0.4f},   // and to the next at 15
    };
    // The side without a neighbour gets -1. For 8 of 10 with 4 before it, the first half is (8 -
    // 7) / (10 - 7) = 1/3; for 12 of 10 with 20 after it, the second is (12 - 10) / (15 - 10) =
    // 0.4.
    for (const auto& [cleared, required, neighbour, first, second] : cases) {
        EXPECT_FLOAT_EQ(
            SlotShieldDungeonProgress::CalcFirstRatio(cleared, required, neighbour < required ? neighbour : -1), first);
        EXPECT_FLOAT_EQ(
            SlotShieldDungeonProgress::CalcSecondRatio(cleared, required, neighbour > required ? neighbour : -1),
            second);
    }
}

class Dungeons : public support::BootedGameTest {
protected:
    // Level 12 replaces whatever the lobby start gave, and the last check makes sure that a later
    // scene comparison begins from the lobby.
    void SetUp() override {
        EnterLobby(5);
        Data().Info->UserLevel = 12;
        Data().Content->ForceUnlockAll();
        PopupManager::CloseAll();
        RunFor(1);
        ASSERT_EQ(*Facade::CurrentSceneType, eSceneType::LOBBY);
    }
    static int64_t Held(eItem item) { return ItemSystem::GetAmount(item); }
};

TEST_F(Dungeons, TheGearDungeonOpensOnItsHighestStageThatTheLevelAllows) {
    // Five cleared stages would allow more than stage 3, so the account level is what limits the
    // choice here.
    Data().Stage->EquipDungeonClearedStage = 5;
    // Stage n asks for level 4 + n, so at level 7 only stages 1 to 3 are open.
    Data().Info->UserLevel = 7;
    EXPECT_EQ(PopupDungeonInfo::GetInitialStageId(eStageType::EQUIP_DUNGEON), 3);
    EXPECT_EQ(PopupDungeonInfo::BuildLockMessage(eStageType::EQUIP_DUNGEON, 4), "Unlocks at level 8.");
    EXPECT_EQ(PopupDungeonInfo::BuildLockMessage(eStageType::EQUIP_DUNGEON, 3), "");

    const auto popup = PopupManager::Show(ePopupType::DUNGEON_INFO).As<PopupDungeonInfo>();
    popup->Show(eStageType::EQUIP_DUNGEON);
    EXPECT_EQ(popup->StageId(), 3);
    // Browsing to a locked stage is allowed, and the popup then shows stage 4. Entering from there
    // must cost no key and leave the scene alone.
    popup->OnClickNextStage();
    EXPECT_TRUE(popup->IsLocked());
    const int64_t keys = Held(eItem::DUNGEON_KEY_EQUIPMENT);
    popup->OnClickEnter();
    EXPECT_EQ(Held(eItem::DUNGEON_KEY_EQUIPMENT), keys);
    EXPECT_EQ(*Facade::CurrentSceneType, eSceneType::LOBBY);
}

TEST_F(Dungeons, TwoTapsOnEnterSpendOneKeyAndStartOneBattle) {
    const int64_t keys = Held(eItem::DUNGEON_KEY_EQUIPMENT);
    // Without a key both taps would be refused and the test would say nothing about the second.
    ASSERT_GT(keys, 0);
    const auto popup = PopupManager::Show(ePopupType::DUNGEON_INFO).As<PopupDungeonInfo>();
    popup->Show(eStageType::EQUIP_DUNGEON);
    popup->OnClickEnter();
    popup->OnClickEnter();
    EXPECT_EQ(Held(eItem::DUNGEON_KEY_EQUIPMENT), keys - 1);
    EXPECT_EQ(Data().Stage->EquipDungeonChallengeCount, 1);
    EXPECT_TRUE(InGameManager::IsPlaying());
    EXPECT_EQ(*Facade::CurrentStageType, eStageType::EQUIP_DUNGEON);
}

TEST_F(Dungeons, TheTabPreviewsTheNextStageRarestFirst) {
    const auto rewards = UILobbyDungeon_Slot::PreviewRewards(eStageType::SHIELD_DUNGEON, 1);
    ASSERT_FALSE(rewards.empty());
    // Starts at 1 because each reward is compared with the one before it. Equal rarities may stand
    // in either order.
    for (size_t i = 1; i < rewards.size(); ++i) {
        EXPECT_GE(UILobbyDungeon_Slot::GetItemRarity(rewards[i - 1].first),
                  UILobbyDungeon_Slot::GetItemRarity(rewards[i].first));
    }
    // Past the last row, the last row stands for the stage.
    EXPECT_EQ(UILobbyDungeon_Slot::PreviewRow(eStageType::SHIELD_DUNGEON, 99)->stage_id,
              Data().Stage->ShieldDungeonMaxStage());
}

TEST_F(Dungeons, ASweepPaysTheLastClearedFloorsStandingRewardsForAKey) {
    const auto popup = PopupManager::Show(ePopupType::SHIELD_DUNGEON_INFO).As<PopupShieldDungeonInfo>();
    Data().Stage->AddDungeonChallengeCount(eStageType::SHIELD_DUNGEON, 1);
    const int64_t keys = Held(eItem::DUNGEON_KEY_SHIELD);
    const int64_t stones = Held(eItem::DOME_LEVEL_STONE);
    const int64_t skill = Held(eItem::DOME_SKILL_STONE);
    popup->OnClickSweep();
    // The amount comes from floor 1's row, so the check follows the table. The stock of skill
    // stones must not move, which shows that a sweep pays less than a full set of dungeon rewards.
    const TStageReward* floor1 =
        SpecExtension::GetByStage(Facade::Spec()->TStageReward(), 1, eStageType::SHIELD_DUNGEON);
    EXPECT_EQ(Held(eItem::DUNGEON_KEY_SHIELD), keys - 1);
    EXPECT_EQ(Held(eItem::DOME_LEVEL_STONE), stones + floor1->stage_reward_value.at(0));
    EXPECT_EQ(Held(eItem::DOME_SKILL_STONE), skill);
}

TEST_F(Dungeons, OneTapClaimsEveryDueFloorRewardAndOnlyOnce) {
    Data().Stage->ShieldDungeonClearedStage = 4;
    const auto popup = PopupManager::Show(ePopupType::SHIELD_DUNGEON_INFO).As<PopupShieldDungeonInfo>();
    RunFor(0.5);
    const int64_t gems = Held(eItem::GEM);
    // The first call takes the rewards of floors 1 to 3 together. The second finds their ids
    // recorded, so neither the gems nor the list of ids grows.
    popup->OnClaimProgressBatch(nullptr);
    popup->OnClaimProgressBatch(nullptr);
    // Floors 1 and 3 pay gems and a skin piece; floor 2 a promotion stone.
    EXPECT_EQ(Held(eItem::GEM), gems + 50);
    EXPECT_EQ(Data().ShieldDungeonReward->ClaimedProgressIds.size(), 3u);
}

TEST_F(Dungeons, TheDailyRewardIsOncePerServiceDayWhichTurnsAtTen) {
    Data().Stage->ShieldDungeonClearedStage = 4;
    const auto popup = PopupManager::Show(ePopupType::SHIELD_DUNGEON_DAILY_REWARD).As<PopupShieldDungeonDailyReward>();
    RunFor(0.5);
    ASSERT_TRUE(popup->CurrentSpec());
    // With floor 4 cleared, the row that applies is the highest one reached, which asks for floor
    // 3.
    EXPECT_EQ(popup->CurrentSpec()->require_floor, 3);
    const int64_t gold = Held(eItem::GOLD);
    popup->OnClickClaim();
    popup->OnClickClaim();
    // Measured after both taps. If both had paid, this would be twice the reward, and the single
    // payment of the next day could not bring the total to 2 * paid.
    const int64_t paid = Held(eItem::GOLD) - gold;
    EXPECT_GT(paid, 0);

    // A minute before the next 10:00 UTC is the same service day, a minute after it the next.
    const int64_t nextTen = (Calendar::ServiceToday() + 1) * Calendar::kSecondsPerDay + 10 * Calendar::kSecondsPerHour;
    support::AdvanceClock(nextTen - Calendar::Now() - 60);
    popup->OnClickClaim();
    EXPECT_EQ(Held(eItem::GOLD) - gold, paid);
    // From a minute before the turn to a minute after it. The popup has stayed open, so the tap
    // must check the day again.
    support::AdvanceClock(120);
    popup->OnClickClaim();
    EXPECT_EQ(Held(eItem::GOLD) - gold, 2 * paid);
}

}  // namespace
}  // namespace game
