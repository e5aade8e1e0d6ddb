/*
 * Covers a draw event in three layers: the pure rules for jackpots and weights, the arithmetic of
 * gauges and percentages, and the board itself in a booted game. The rules take their options and
 * random source as arguments, so fixed seeds make their results repeatable. On the board, a draw
 * is saved at the tap and the animation and reward popup follow, which is why tests check counts
 * first and wait for the screen afterwards. The last steps follow unclaimed milestones across a
 * change of season.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/random.h"
#include "engine/scene/scenes.h"
#include "framework/module/time_system.h"
#include "game/economy/events/player_event.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/slot_stat.h"
#include "game/lobby/home/event_hud.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/screens/event/astral_vow_rules.h"
#include "game/screens/event/popup_event_astral_vow.h"
#include "game/screens/event/popup_event_astral_vow_info.h"
#include "game/screens/event/progress_item_slot.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/booted_game_test.h"
#include "game/support/player_test.h"

namespace game {
namespace {

TEST(AstralVowRules, TheLuckyCountPromisesTheJackpotAndNothingIsRolledUntilItPassesTheMinimum) {
    base::Random random(7);
    // With the chance at 0, a jackpot can come only from the guarantee, which takes effect at a
    // count of 10 and not one draw earlier.
    const AstralVowOptions pityOnly{.pity = 10, .minStackPity = 0, .jackpotPct = 0, .variableWeight = 0};
    for (int stack = 0; stack < 10; ++stack) EXPECT_FALSE(AstralVowRules::IsJackpot(stack, pityOnly, random)) << stack;
    EXPECT_TRUE(AstralVowRules::IsJackpot(10, pityOnly, random));

    // A certain chance still waits until the count has passed the minimum; no pity leaves only the roll.
    const AstralVowOptions certain{.pity = 0, .minStackPity = 5, .jackpotPct = 100, .variableWeight = 0};
    EXPECT_FALSE(AstralVowRules::IsJackpot(5, certain, random));
    EXPECT_TRUE(AstralVowRules::IsJackpot(6, certain, random));
    // A negative guarantee switches it off just as 0 does: even a count of 1000 yields nothing
    // when the chance is 0.
    const AstralVowOptions never{.pity = -1, .minStackPity = 0, .jackpotPct = 0, .variableWeight = 0};
    EXPECT_FALSE(AstralVowRules::IsJackpot(1000, never, random));
}

TEST(AstralVowRules, TheChanceGrowsByItsWeightForEachDrawPastTheMinimum) {
    // Minimum 10, 1 % and 0.5 points: 11 rolls at 1 %, 15 at 3 %.
    const AstralVowOptions options{.pity = 0, .minStackPity = 10, .jackpotPct = 1, .variableWeight = 0.5};
    // Every call starts from the same seed, so the shares do not depend on the order of the calls.
    // At 15 the chance is 1 + 0.5 * (15 - 10 - 1) = 3 percent; the margins are about four standard
    // deviations for 20,000 draws.
    const auto share = [&](int stack) {
        base::Random random(11);
        int hits = 0;
        for (int draw = 0; draw < 20'000; ++draw) hits += AstralVowRules::RollJackpot(stack, options, random);
        return hits / 20'000.0;
    };
    EXPECT_EQ(share(10), 0);
    EXPECT_NEAR(share(11), 0.01, 0.003);
    EXPECT_NEAR(share(15), 0.03, 0.005);
}

TEST(AstralVowRules, RowsComeByWeightAndARowOfNoWeightNever) {
    const TAstralVow light{.Id = "a", .Weight = 1};
    const TAstralVow none{.Id = "b", .Weight = 0};
    const TAstralVow heavy{.Id = "c", .Weight = 3};
    // The row without weight sits between the others, where a wrong comparison at a boundary would
    // pick it. Of the total weight of 4, the heavy row holds 3, hence the share of 0.75.
    const std::vector<const TAstralVow*> rows{&light, &none, &heavy};
    base::Random random(3);
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 8'000; ++draw) ++drawn[AstralVowRules::DrawByWeight(rows, random)->Id];
    EXPECT_EQ(drawn["b"], 0);
    EXPECT_NEAR(drawn["c"] / 8'000.0, 0.75, 0.02);

    const TAstralVow empty{.Id = "z", .Weight = 0};
    // Null means that nothing can be drawn, either because the weights sum to 0 or because there
    // are no rows. A caller has to check for it before using the result.
    EXPECT_EQ(AstralVowRules::DrawByWeight(std::vector<const TAstralVow*>{&empty}, random), nullptr);
    EXPECT_EQ(AstralVowRules::DrawByWeight({}, random), nullptr);
}

TEST(MilestoneGauge, EachSegmentFillsFromThePreviousMilestoneAndNeverBelowEmpty) {
    struct Case {
        int required, previous, current;
        float fill;
    };
    // The fill is (current - previous) / (required - previous), held between 0 and 1: 15 between
    // 10 and 20 gives 0.5, 5 gives 0, and 40 between 10 and 30 gives 1. When both milestones are
    // 10 the segment has no length, so it is simply empty below 10 and full from there on.
    const Case cases[] = {{10, 0, 10, 1}, {10, 0, 5, 0.5f}, {20, 10, 5, 0}, {20, 10, 15, 0.5f},
                          {10, 10, 9, 0}, {10, 10, 10, 1},  {30, 10, 40, 1}};
    for (const auto& [required, previous, current, fill] : cases) {
        EXPECT_FLOAT_EQ(ProgressItemSlot::GaugeFill(required, previous, current), fill)
            << required << " " << previous << " " << current;
    }
}

TEST(AstralVowInfo, SharesShowAtMostTwoDecimals) {
    // Trailing zeros are dropped as well: 24.5 keeps one decimal and 2 has none.
    const std::pair<double, std::string_view> cases[] = {{24.5, "24.5%"}, {100.0 / 3, "33.33%"}, {2, "2%"}, {0, "0%"}};
    for (const auto& [percent, text] : cases) EXPECT_EQ(PopupEventAstralVowInfo::FormatPercent(percent), text);
}

class EventBoard : public support::BootedGameTest {
protected:
    void SetUp() override {
        EnterLobby(5);
        Data().Info->UserLevel = 20;
        Data().Content->ForceUnlockAll();
        PopupManager::CloseAll();
        RunFor(1);
        ASSERT_EQ(*Facade::CurrentSceneType, eSceneType::LOBBY);
    }

    static AstralVowEvent& Vow() { return *Data().Event->AstralVow; }
    // The half second lets the board build its slots before a test looks for them.
    Ref<PopupEventAstralVow> OpenBoard() {
        const auto board = PopupManager::Show(ePopupType::ASTRAL_VOW).As<PopupEventAstralVow>();
        RunFor(0.5);
        return board;
    }
    // Looks the slots up afresh on each call, so a test can tap the slot that is on the board now
    // and not one it fetched earlier.
    static std::vector<Ref<ProgressItemSlot>> Milestones(const Ref<PopupEventAstralVow>& board) {
        return board->GetComponentsInChildren<ProgressItemSlot>();
    }
};

TEST_F(EventBoard, ADrawIsCountedBeforeTheCursorRunsAndASecondTapDrawsNothingMore) {
    const auto board = OpenBoard();
    // The free draw keeps the gem confirmation out of the way, so both taps reach the draw
    // directly.
    ASSERT_TRUE(Vow().CanFreeDraw());
    board->OnClickDraw1();
    board->OnClickDraw1();
    EXPECT_TRUE(board->IsPlaying());
    EXPECT_EQ(Vow().TotalGachaCount, 1);
    EXPECT_EQ(Vow().DailyFreeCount, 1);

    ASSERT_TRUE(RunUntil([] { return PopupManager::IsOpened(ePopupType::GACHA_REWAR); }));
    // The board stays busy until the reward popup is closed. Waiting without hiding it first would
    // run into the time limit.
    PopupManager::Hide(ePopupType::GACHA_REWAR);
    ASSERT_TRUE(RunUntil([&] { return !board->IsPlaying(); }));
    EXPECT_EQ(Vow().TotalGachaCount, 1);
}

TEST_F(EventBoard, ClosingTheBoardMidRouletteKeepsThePrizeAndFreesTheBoard) {
    const auto board = OpenBoard();
    board->OnClickDraw1();
    RunFor(0.3);
    ASSERT_TRUE(board->IsPlaying());
    // The draw is already saved, so closing the board may cut the animation short but the prize
    // must still be shown.
    PopupManager::CloseAll();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsOpened(ePopupType::GACHA_REWAR); }));
    PopupManager::Hide(ePopupType::GACHA_REWAR);
    ASSERT_TRUE(RunUntil([&] { return !board->IsPlaying(); }));
    EXPECT_EQ(Vow().TotalGachaCount, 1);

    // Today's free draw is used up, so the next one costs gems and goes through the confirmation.
    // It also shows that the board accepts draws again.
    ItemSystem::Add(eItem::GEM, 1000, "CHEAT", "test");
    OpenBoard()->OnClickDraw1();
    PopupManager::GetPopup<PopupGemConfirm>()->OnClickOk();
    EXPECT_EQ(Vow().TotalGachaCount, 2);
}

TEST_F(EventBoard, FiveDrawsCrossTheLuckyCountWithACertainJackpot) {
    ItemSystem::Add(eItem::GEM, 1000, "CHEAT", "test");
    const int64_t gems = ItemSystem::GetAmount(eItem::GEM);
    // Set before the board opens. Skipping the animation lets the results be checked right after
    // the confirmation.
    Vow().LuckyStack = 38;
    const auto board = OpenBoard();
    board->OnSkipToggleChanged(true);
    board->OnClickDraw5();
    PopupManager::GetPopup<PopupGemConfirm>()->OnClickOk();

    EXPECT_EQ(ItemSystem::GetAmount(eItem::GEM), gems - AstralVowOptions::Load().drawCost5);
    EXPECT_EQ(Vow().TotalGachaCount, 5);
    // 38 and 39 may roll; the draw at 40 is certain, and the count starts again from there.
    EXPECT_LE(Vow().LuckyStack, 4);
}

TEST_F(EventBoard, AMilestoneIsClaimedOnceAndTheSeasonTurningUnderTheBoardKeepsTheRest) {
    // Eight draws reach the first two milestones. One is claimed and the other is left open on
    // purpose, to be carried over the change of season.
    Vow().TotalGachaCount = 8;
    const auto board = OpenBoard();
    const auto first = Milestones(board).at(0);
    const auto second = Milestones(board).at(1);
    const int64_t shards = ItemSystem::GetAmount(eItem::ASTRAL_VOW_CURRENCY);
    first->OnClickProgressItemBtn();
    first->OnClickProgressItemBtn();
    // The slot is fetched again, so a claim must be refused by the saved state and not just by the
    // slot tapped before.
    Milestones(board).at(0)->OnClickProgressItemBtn();
    EXPECT_EQ(ItemSystem::GetAmount(eItem::ASTRAL_VOW_CURRENCY), shards + 30);
    ASSERT_TRUE(second->IsClaimable());
    PopupManager::CloseAll();
    RunFor(1);

    // To the next Monday, while the board stays open; the home tab's icon rolls the season over at its next tick.
    const int season = Vow().LastPlayedSeason;
    OpenBoard();
    // The icon is searched for among inactive objects too, since it need not be showing while the
    // board is open.
    const auto icon = engine::Scenes::Get()
                          .Find("LobbyUI/LobbyCanvas")
                          ->GetComponentInChildren<UIHudAstralVow>(engine::Search::IncludeInactive);
    ASSERT_TRUE(icon);
    support::AdvanceClock(7 * Calendar::kSecondsPerDay);
    // Refreshing moves the event to the new season: the draw count returns to 0 and the unclaimed
    // milestone becomes a pending reward.
    icon->Refresh();
    ASSERT_EQ(Vow().LastPlayedSeason, season + 1);
    EXPECT_EQ(Vow().TotalGachaCount, 0);
    ASSERT_TRUE(Data().Event->HasPendingReward(AstralVowEvent::EVENT_ID));
    // The open board still shows the old season; its tap checks again and pays nothing twice.
    const int64_t keys = ItemSystem::GetAmount(eItem::GACHA_KEY_SPECIAL);
    Milestones(board).at(1)->OnClickProgressItemBtn();
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GACHA_KEY_SPECIAL), keys);
    PopupManager::CloseAll();
    RunFor(1);

    // Two taps pay the pending reward once. The board opens only after the reward popup is hidden,
    // and the last check makes sure that opening it pays nothing more.
    icon->OnClickIcon();
    icon->OnClickIcon();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsOpened(ePopupType::REWARD_COMMON); }));
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GACHA_KEY_SPECIAL), keys + 2);
    EXPECT_FALSE(Data().Event->HasPendingReward(AstralVowEvent::EVENT_ID));
    PopupManager::Hide(ePopupType::REWARD_COMMON);
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsOpened(ePopupType::ASTRAL_VOW); }));
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GACHA_KEY_SPECIAL), keys + 2);
}

TEST_F(EventBoard, ThePoolListIsFilledOnItsFirstOpening) {
    const auto info = PopupManager::Show(ePopupType::ASTRAL_VOW_INFO).As<PopupEventAstralVowInfo>();
    RunFor(0.5);
    const auto rows = info->GetComponentsInChildren<SlotStat>();
    EXPECT_GE(rows.size(), 6u);
    const auto& items = info->Items();
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(items.front()->IsSpecial);
    double total = 0;
    // Jackpot rows are left out of the sum, so the ordinary rows have to share exactly what the
    // jackpot chance leaves of 100 percent.
    for (const TAstralVow* row : items) total += info->GetAppearPercent(*row) * (row->IsSpecial ? 0 : 1);
    EXPECT_NEAR(total, 100 - AstralVowOptions::Load().jackpotPct, 1e-9);
}

}  // namespace
}  // namespace game
