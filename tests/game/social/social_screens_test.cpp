/*
 * Checks the social features from their pure helpers up to whole screens. The plain tests feed
 * tables of values to static functions for scores, save cooldowns and names. The SocialScreens
 * tests enter the lobby of a booted game, open leaderboard, mail and review popups, and let
 * simulated time run until requests to the test server are answered. Those answers arrive later,
 * so a test waits for the resulting state before it checks amounts, and several also require an
 * error log that stayed empty.
 */
#include <cmath>
#include <limits>

#include "api/leaderboard_client.h"
#include "base/record.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/screens/leaderboard/leaderboard_slots.h"
#include "game/screens/leaderboard/popup_leaderboard.h"
#include "game/screens/leaderboard/popup_leaderboard_info.h"
#include "game/screens/mail/popup_profile_mail.h"
#include "game/screens/mail/popup_profile_mail_details.h"
#include "game/screens/profile/popup_profile.h"
#include "game/screens/profile/popup_profile_change_name.h"
#include "game/screens/review/review_trigger.h"
#include "game/shell/popups/popup_manager.h"
#include "game/social/leaderboard_system.h"
#include "game/social/post_system.h"
#include "game/support/booted_game_test.h"

namespace game {
namespace {

using base::TimeSpan;

TEST(LeaderboardScores, TheStageBoardShowsTheClearedStageAndTheShieldBoardItsFloor) {
    // The stage board shows one less than its score, so 7 becomes 6, while the shield board shows
    // 7 as 7. A score a hair under a whole number, 2.9999, counts as that number. NaN gives -1 on
    // the stage board, and 1e30 is held at the largest int64_t, because converting a float that
    // doesn't fit is undefined in C++.
    const struct {
        std::string_view board;
        float score;
        int64_t shown;
    } cases[] = {
        {LeaderboardSystem::RANK_ID_STAGE, 7, 6},
        {LeaderboardSystem::RANK_ID_DUNGEON_SHIELD, 7, 7},
        {LeaderboardSystem::RANK_ID_DUNGEON_SHIELD, 2.9999f, 3},
        {LeaderboardSystem::RANK_ID_STAGE, std::numeric_limits<float>::quiet_NaN(), -1},
        {LeaderboardSystem::RANK_ID_DUNGEON_SHIELD, 1e30f, std::numeric_limits<int64_t>::max()},
    };
    for (const auto& [board, score, shown] : cases) {
        EXPECT_EQ(LeaderboardView::DisplayedScore(board, score), shown) << board << " " << score;
    }
}

TEST(ProfileCard, WaitsAMinuteBetweenSaves) {
    // A fixed instant keeps the results independent of the real clock.
    const base::DateTime now = base::DateTime::FromUnixMilliseconds(1'772'452'800'000);
    // Without an earlier save there is nothing to wait for.
    EXPECT_EQ(PopupProfile::SyncCooldownLeft(std::nullopt, now), 0);
    EXPECT_EQ(PopupProfile::SyncCooldownLeft(now - TimeSpan::FromSeconds(59), now), 1);
    // The 59.5 s left are rounded up to 60, so the display never promises a save before it is
    // possible.
    EXPECT_EQ(PopupProfile::SyncCooldownLeft(now - TimeSpan::FromSeconds(0.5), now), 60);
    EXPECT_EQ(PopupProfile::SyncCooldownLeft(now - TimeSpan::FromSeconds(60), now), 0);
}

TEST(Rename, CountsTheTrimmedNameInUtf16Units) {
    using enum PopupProfileChangeName::eNameCheck;
    // The limits are 2 to 12 units. "Commander No" has exactly 12. The name ending in a four-byte
    // character has 11 plus a surrogate pair, 13 in all, although a reader sees 12 characters. The
    // Korean name takes 12 bytes but only 4 units, so neither bytes nor visible characters would
    // give these results.
    const std::pair<std::string_view, PopupProfileChangeName::eNameCheck> cases[] = {
        {"Q", TooShort},
        {"Qi", Ok},
        {"Commander No", Ok},
        {"Commander Nov", TooLong},
        {"Commander N\xF0\xA0\xAE\xB7", TooLong},
        {"한글이름", Ok},
        {"Vega", Unchanged},
    };
    for (const auto& [name, check] : cases) {
        EXPECT_EQ(PopupProfileChangeName::CheckName(name, "Vega", 2, 12), check) << name;
    }
}

using SocialScreens = support::BootedGameTest;

TEST_F(SocialScreens, TheProfileCardSaysHowLongAgoInItsLargestWholeUnit) {
    EnterLobby();
    // Units are cut, not rounded: 59 min 59 s stays at 59 min, and 25 hours make 1 day. Anything
    // under a second is raised to 1 s, so "0 s ago" doesn't appear.
    const std::pair<double, std::string_view> cases[] = {
        {30, "30 s ago"}, {0.4, "1 s ago"}, {59 * 60 + 59, "59 min ago"}, {3'600, "1 h ago"}, {25 * 3'600, "1 d ago"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(PopupProfile::TimeAgoText(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

// Builds a leaderboard entry as the server would send it, with the profile as raw text. The
// Nickname field differs from the names inside the profiles, so a test can tell which of the two
// is drawn.
LeaderboardSystem::Entry Rival(int rank, std::string profile, std::string playerId = "bot-x") {
    auto entry = std::make_shared<api::LeaderboardEntryResponse>();
    entry->PlayerId = std::move(playerId);
    entry->PlayerRankId = std::string(LeaderboardSystem::RANK_ID_STAGE);
    entry->Rank = rank;
    entry->Score = 10;
    entry->Nickname = "server copy";
    entry->PlayerProfile = std::move(profile);
    return entry;
}

TEST_F(SocialScreens, ARivalsNameIsDrawnAsWrittenAndBrokenProfilesStillDraw) {
    EnterLobby();
    const Ref<LeaderboardSystem> boards = LeaderboardSystem::Inst();
    // The entries go straight into the system, with no request. The first carries markup in its
    // name, the second has nulls and a field named "later", and the third is not JSON at all.
    boards->Entries = {
        Rival(1, R"({"nick":"<link=\"x\"><color=#FF0000>Red</color></link>","avatar":600002,"frame":999})"),
        Rival(2, R"({"nick":null,"avatar":null,"skin":null,"equips":[{"slot":3,"id":1}],"later":{"a":1}})"),
        Rival(3, "not a profile"),
    };
    boards->MyEntry = boards->Entries[0];
    const auto popup = PopupManager::Show<PopupLeaderboard>(ePopupType::LEADERBOARD);
    popup->SetData(std::string(LeaderboardSystem::RANK_ID_STAGE));
    RunFor(0.5);
    EXPECT_TRUE(_log.Errors().empty());

    const auto names = popup->GetNode()->FindDescendant("Place1")->GetComponentsInChildren<engine::Text>();
    // The name is found by its leading "<", so the search already fails if the markup was stripped
    // or interpreted instead of drawn.
    const auto nickname =
        std::ranges::find_if(names, [](const auto& text) { return text->GetText().starts_with("<"); });
    ASSERT_NE(nickname, names.end());
    EXPECT_TRUE((*nickname)->Links().empty()) << "markup in a name is only text";
    // The place with the unreadable profile has as many texts as the first one, so its card was
    // built in full.
    EXPECT_EQ(popup->GetNode()->FindDescendant("Place3")->GetComponentsInChildren<engine::Text>().size(), names.size());

    // A card whose members are null or unknown still opens; one that does not parse closes again.
    PopupLeaderboardInfo::Open(boards->Entries[1]);
    RunFor(0.5);
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::LEADERBOARD_INFO));
    PopupLeaderboardInfo::Open(boards->Entries[2]);
    // The popup may appear for a moment before it closes itself, hence the wait before the check.
    RunFor(1);
    EXPECT_FALSE(PopupManager::IsOpened(ePopupType::LEADERBOARD_INFO));
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(SocialScreens, MailIsListedClaimableFirstThenUnclaimedThenNewestAndClaimedOnceOnADoubleTap) {
    EnterLobby();
    const auto list = PopupManager::Show<PopupProfileMail>(ePopupType::PROFILE_MAIL);
    // The list arrives from the server after the popup has opened, and reading its front before
    // that would fail.
    ASSERT_TRUE(RunUntil([&] { return !list->ListData().empty(); }));
    std::vector<std::string> titles;
    for (const PostSystem::Mail& mail : list->ListData()) titles.push_back(PostSystem::GetTitle(mail));
    EXPECT_THAT(titles, testing::ElementsAre("Dome engineers' bonus", "Supplies for the watch",
                                             "Welcome to Quellspire!", "A note from the crew"));

    // The mail is kept here because the list is sorted again once it has been claimed.
    const PostSystem::Mail bonus = list->ListData().front();
    const int64_t stones = ItemSystem::GetAmount(eItem::TRAIT_STONE);
    list->OnSlotClicked(bonus->Id);
    const auto details = PopupManager::GetPopup<PopupProfileMailDetails>();
    details->OnClickClaim();
    // The second tap comes with no step in between, so the first claim is still on its way.
    details->OnClickClaim();
    ASSERT_TRUE(RunUntil([&] { return PostSystem::IsRewarded(bonus); }));
    // The extra second lets a second payout show up, if there were one. Only 20 stones may be
    // added.
    RunFor(1);
    EXPECT_EQ(ItemSystem::GetAmount(eItem::TRAIT_STONE), stones + 20);
    // Once claimed, the mail that stood first drops to the end of the list.
    EXPECT_EQ(PostSystem::GetTitle(list->ListData().back()), "Dome engineers' bonus");
}

// A popup that is destroyed while its request is out (a scene change does that) ends quietly: its busy flag is written
// into an object whose memory the waiting task keeps, and the claim or like still lands.
TEST_F(SocialScreens, PopupsDestroyedWhileTheirRequestIsOutEndQuietly) {
    EnterLobby();
    const auto list = PopupManager::Show<PopupProfileMail>(ePopupType::PROFILE_MAIL);
    ASSERT_TRUE(RunUntil([&] { return !list->ListData().empty(); }));
    const PostSystem::Mail first = list->ListData().front();
    list->OnSlotClicked(first->Id);
    // The delay keeps the answer out long enough for DestroyAll to come first.
    _server->DelaySeconds = 0.2;
    PopupManager::GetPopup<PopupProfileMailDetails>()->OnClickClaim();
    PopupManager::DestroyAll();
    // The popup is gone, so the wait looks at the mail, which the test holds itself.
    ASSERT_TRUE(RunUntil([&] { return PostSystem::IsRewarded(first); }));

    // Without the delay the new list loads promptly. It is set again before the next claim.
    _server->DelaySeconds = 0;
    const auto again = PopupManager::Show<PopupProfileMail>(ePopupType::PROFILE_MAIL);
    ASSERT_TRUE(RunUntil([&] { return !again->ListData().empty(); }));
    // This copy of the list outlives the popup, and its entries still show the claims as they
    // land.
    const std::vector<PostSystem::Mail> mails = again->ListData();
    // Without a mail left to claim, the none_of check below would pass at once and prove nothing.
    ASSERT_TRUE(std::ranges::any_of(mails, PostSystem::IsRewardable));
    _server->DelaySeconds = 0.2;
    again->OnClickClaimAll();
    PopupManager::DestroyAll();
    ASSERT_TRUE(RunUntil([&] { return std::ranges::none_of(mails, PostSystem::IsRewardable); }));

    ASSERT_TRUE(Await(LeaderboardSystem::Inst()->RefreshAsync(std::string(LeaderboardSystem::RANK_ID_STAGE))));
    const auto board = PopupManager::Show<PopupLeaderboard>(ePopupType::LEADERBOARD);
    board->SetData(std::string(LeaderboardSystem::RANK_ID_STAGE));
    RunFor(0.5);
    ASSERT_TRUE(LeaderboardSystem::CanLikeStageToday());
    board->OnClickLike(LeaderboardSystem::Inst()->Entries.back()->PlayerId);
    PopupManager::DestroyAll();
    // The like is followed through the daily allowance, which is used up only when the like has
    // landed.
    ASSERT_TRUE(RunUntil([] { return !LeaderboardSystem::CanLikeStageToday(); }));
    // Leftover work of the destroyed popups gets another second to reach the error log.
    RunFor(1);
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(SocialScreens, MailAmountsKeepAllSixtyFourBits) {
    EnterLobby();
    const auto mail = std::make_shared<api::DriftmarkPostListItem>();
    // The first amount needs more than 32 bits. The second item is unknown and is left out without
    // disturbing its neighbours. The third gives its id as digits instead of a name and still
    // resolves to gems.
    mail->Rewards = {{{}, "GOLD", 5'000'000'000}, {{}, "NO_SUCH_ITEM", 1}, {{}, "100001", 3}};
    const auto shown = PopupProfileMailDetails::DisplayRewards(mail);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::pair(eItem::GOLD, int64_t{5'000'000'000}));
    EXPECT_EQ(shown[1], std::pair(eItem::GEM, int64_t{3}));
}

TEST_F(SocialScreens, TheReviewAsksOnlyPastTheOptionsStageAndUsesUpTheWin) {
    EnterLobby(4);  // the counter holds 4, so three stages are cleared: the option's value
    PlayerInfo& info = *Data().Info;
    EXPECT_TRUE(ReviewTrigger::ShouldShow());
    // One stage fewer, with the counter at 3, is not enough. The value is put back afterwards for
    // the steps that follow.
    Data().Stage->NormalClearedStage = 3;
    EXPECT_FALSE(ReviewTrigger::ShouldShow());
    Data().Stage->NormalClearedStage = 4;

    // Without a win nothing shows; a win shows it once, and the day it was shown is kept.
    EXPECT_TRUE(ReviewTrigger::TryShowAsync().IsCompleted());
    ReviewTrigger::MarkEligibleWin();
    const engine::Task<> shown = ReviewTrigger::TryShowAsync();

    // It waits for the lobby's offers to be closed.
    ASSERT_TRUE(RunUntil([] {
        for (const Ref<PopupBase>& popup : PopupManager::Stack()) {
            if (popup->PopupType() != ePopupType::REVIEW) popup->Hide();
        }
        return PopupManager::IsOpened(ePopupType::REVIEW);
    }));
    EXPECT_EQ(info.ReviewLastShownDay, ReviewTrigger::Today());
    // The day is stored on showing, not on closing, so the review can't come up again today even
    // while it is still open.
    EXPECT_FALSE(ReviewTrigger::ShouldShow());
    // Hiding through the manager ends the awaited task but leaves the close count alone.
    PopupManager::Hide(ePopupType::REVIEW);
    ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }));
    EXPECT_EQ(info.ReviewCloseCount, 0) << "only its own close button counts a close";
}

}  // namespace
}  // namespace game
