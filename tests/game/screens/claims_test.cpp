/*
 * Taps twice on the claim buttons of four reward screens and checks that the second tap pays
 * nothing. The screens share one booted game and one save, so each part closes its popups and lets
 * the game run briefly before the next. Balances are read again where earlier claims may have
 * changed them. The taps call the click handlers directly, with no frame in between, which is the
 * hardest case for a handler that waits for the screen to refresh.
 */
#include <gmock/gmock.h>

#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/calendars/player_monthly_reward.h"
#include "game/economy/items/item_system.h"
#include "game/economy/passes/pass_data.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/save/player_quest.h"
#include "game/screens/calendars/popup_attendance_7day.h"
#include "game/screens/calendars/popup_monthly_reward.h"
#include "game/screens/passes/pass_panel.h"
#include "game/screens/passes/popup_pass.h"
#include "game/screens/quests/popup_daily_quest.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/booted_game_test.h"

namespace game {
namespace {

using enum eItem;

class Claims : public support::BootedGameTest {
protected:
    // Entering the lobby may open popups of its own, so they are closed and given a second to go
    // before a test opens its screen.
    void SetUp() override {
        EnterLobby();
        Data().Content->ForceUnlockAll();
        PopupManager::CloseAll();
        RunFor(1);
    }
    static int64_t Held(eItem item) { return ItemSystem::GetAmount(item); }
};

// A double tap pays once: the second tap finds the claim already made, whichever screen it is on.
TEST_F(Claims, ASecondTapOnAClaimPaysNothingMore) {
    const int64_t gold = Held(GOLD);
    const auto monthly = PopupManager::Show<PopupMonthlyReward>(ePopupType::MONTHLY_REWARD);
    monthly->ClaimDay(0);
    monthly->ClaimDay(0);
    EXPECT_EQ(Data().MonthlyReward->ClaimedDayCount, 1);
    EXPECT_EQ(Held(GOLD), gold + 3000);  // the first day's gold
    PopupManager::CloseAll();
    RunFor(0.5);

    const auto week = PopupManager::Show<PopupAttendance7Day>(ePopupType::ATTENDANCE_7DAY);
    const TAttendance7Day* login = Facade::Spec()->TAttendance7Day().Get(101);
    // The claim must be due beforehand; otherwise two refused taps would look like a correct
    // result.
    ASSERT_TRUE(login && Data().Attendance7Day->IsRewardable(*login));
    week->OnClickMissionClaim(login->id, week->GetNode());
    week->OnClickMissionClaim(login->id, week->GetNode());
    EXPECT_EQ(Data().Attendance7Day->AccumulatedPoints, login->point);
    PopupManager::CloseAll();
    RunFor(0.5);

    const int64_t gems = Held(GEM);
    const auto quests = PopupManager::Show<PopupDailyQuest>(ePopupType::DAILY_QUEST);
    RunFor(0.5);
    const auto rows = quests->GetNode()->GetComponentsInChildren<SlotDailyQuest>();
    // The list is copied, so the iterator found in it stays valid while the claims change the
    // save.
    const auto daily = Data().Quest->DicQuestByCategory.at(eQuestCategory::DAILY);
    const auto join = std::ranges::find_if(daily, [](const auto& quest) { return quest->IsRewardable(); });
    ASSERT_NE(join, daily.end());
    ASSERT_FALSE(rows.empty());
    // The front row on screen is expected to be the quest that is ready to claim. Its reward is
    // read from the table so that the check follows the data.
    const int64_t reward = (*join)->Spec()->reward_count;
    rows.front()->OnClickClaim();
    rows.front()->OnClickClaim();
    EXPECT_TRUE((*join)->IsRewarded);
    EXPECT_EQ(Held(GEM), gems + reward);
    PopupManager::CloseAll();
    RunFor(0.5);

    // The level pass follows the account level; its first level pays 60 gems on its free track.
    Data().Info->UserLevel = 5;
    const ePassType level[] = {ePassType::Level};
    const auto pass = PopupManager::Show<PopupPass>(ePopupType::PASS)->SetData(level);
    RunFor(0.5);
    const auto panel = pass->GetNode()->GetComponentInChildren<PassPanel>();
    const auto data = Data().Pass->GetActivePassByType(ePassType::Level);
    ASSERT_TRUE(panel && data && data->CanClaim(ePassTrack::FREE, 1));
    // Read again here, because the quest above has already added gems.
    const int64_t before = Held(GEM);
    panel->OnClaim(ePassTrack::FREE, 1);
    panel->OnClaim(ePassTrack::FREE, 1);
    EXPECT_TRUE(data->IsClaimed(ePassTrack::FREE, 1));
    EXPECT_EQ(Held(GEM), before + 60);
}

}  // namespace
}  // namespace game
