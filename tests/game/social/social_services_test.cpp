/*
 * Checks that mail, leaderboard likes, achievements and patrols pay or report exactly what they
 * should, mostly by comparing balances before and after a claim. The mailbox, leaderboard and
 * achievement tests boot the game on the in-process server, so they enter the lobby first and
 * drive requests with Await. The mail text and patrol tests need just a player with a local save.
 * Server failures are injected through _server->FailingRoutes, while _log shows whether something
 * was sent.
 */
#include "api/leaderboard_client.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/save/calendar.h"
#include "game/save/player_info.h"
#include "game/save/player_post.h"
#include "game/session/net_client_manager.h"
#include "game/session/social_login_flow.h"
#include "game/social/leaderboard_profile.h"
#include "game/social/leaderboard_system.h"
#include "game/social/patrol_manager.h"
#include "game/social/post_system.h"
#include "game/social/store_achievement_manager.h"
#include "game/support/booted_game_test.h"
#include "game/support/player_test.h"
#include "platform/sign_in/achievement_service.h"

namespace game {
namespace {

constexpr int64_t kHour = 3600;

int64_t Gems() {
    return ItemSystem::GetAmount(eItem::GEM);
}

using Mailbox = support::BootedGameTest;

TEST_F(Mailbox, AMailIsGrantedOnceAndItsReceiptIsSaved) {
    EnterLobby();
    ASSERT_TRUE(Await(PostSystem::Inst()->RefreshListAsync()));
    const PostSystem::Mail welcome = PostSystem::Inst()->Posts.at(0);
    const int seeded = static_cast<int>(PostSystem::Inst()->Posts.size());
    EXPECT_EQ(PostSystem::Inst()->UnreadCount(), seeded);
    Await(PostSystem::Inst()->ReadAsync(welcome->Id));
    EXPECT_TRUE(PostSystem::IsRead(welcome));
    EXPECT_EQ(PostSystem::Inst()->UnreadCount(), seeded - 1);

    const int64_t before = Gems();
    Await(PostSystem::Inst()->ClaimAllAsync());
    // ClaimAllAsync has already taken this mail, so the second claim must report success without
    // paying again: the gems rise by 300 once.
    EXPECT_TRUE(Await(PostSystem::Inst()->ClaimAsync(welcome->Id)));
    // The relaunch throws away what was in memory, so the balance and the receipt checked next
    // have come back from the save.
    EnterLobby();
    EXPECT_EQ(Gems(), before + 300);
    EXPECT_TRUE(Data().Post->HasClaimReceipt(welcome->Id));
}

TEST_F(Mailbox, AMailWithABadLineStaysUnclaimedOnTheServer) {
    EnterLobby();
    const Ref<PostSystem> mailbox = PostSystem::Inst();
    ASSERT_TRUE(Await(mailbox->RefreshListAsync()));
    const int64_t before = Gems();
    // One unknown item id must fail the whole claim, with no gems granted from the mail.
    mailbox->Posts.at(0)->Rewards.back().ItemId = "AN_ITEM_OF_A_LATER_VERSION";
    EXPECT_FALSE(Await(mailbox->ClaimAsync(mailbox->Posts[0]->Id)));
    EXPECT_EQ(Gems(), before);

    // Fetching the list again replaces the altered local copy and shows that the failed claim did
    // not use up the mail.
    ASSERT_TRUE(Await(mailbox->RefreshListAsync()));
    EXPECT_TRUE(PostSystem::IsRewardable(mailbox->Posts.at(0)));
}

using MailTexts = support::PlayerTest;

TEST_F(MailTexts, AreInThePlayersLanguageOrElseEnglishOrElseTheFirst) {
    LanguageManager::Inst()->language = eLanguage::fr;
    // Each title is its own language code, so the result names the entry picked. With French set,
    // FR matches despite its capitals, en beats an earlier de, de wins when neither language is
    // there, and an empty list gives an empty title.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"en", "FR"}, "FR"}, {{"de", "en"}, "en"}, {{"de", "ko"}, "de"}, {{}, ""}};
    for (const auto& [languages, expected] : cases) {
        const auto mail = std::make_shared<api::DriftmarkPostListItem>();
        mail->LocalizedContent.emplace();
        for (const std::string& code : languages) mail->LocalizedContent->push_back({{}, code, code, ""});
        EXPECT_EQ(PostSystem::GetTitle(mail), expected);
    }
}

TEST_F(MailTexts, CountDownToTheExpiry) {
    // The clock stands at noon UTC, so an expiry of exactly now already counts as expired.
    EXPECT_EQ(PostTimeUtil::FormatExpire("2026-03-02T12:00:00Z"), "Expired");
    // 15:30 at +01:00 is 14:30 UTC on the next day, 26.5 hours ahead, hence 1d 2h 30m.
    EXPECT_EQ(PostTimeUtil::FormatExpire("2026-03-03T15:30:00+01:00"), "Expires in 1d 2h 30m");
    EXPECT_EQ(PostTimeUtil::FormatExpire("soon"), "");
    EXPECT_FALSE(PostTimeUtil::IsExpired(std::nullopt));
}

using Leaderboards = support::BootedGameTest;

TEST_F(Leaderboards, TheBoardShowsThePlayerWithTheirProfile) {
    EnterLobby();
    const Ref<LeaderboardSystem> boards = LeaderboardSystem::Inst();
    EXPECT_FALSE(boards->CanJoin("leaderboard_dungeon_shield"));
    ASSERT_TRUE(Await(boards->RefreshAsync("leaderboard_stage")));
    ASSERT_TRUE(boards->MyEntry);
    // EnterLobby takes the player to stage 2 by default, which is the score expected here.
    EXPECT_EQ(boards->MyEntry->Score, 2);
    const auto profile = LeaderboardProfile::Parse(boards->MyEntry->PlayerProfile);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PlayerId, NetClientManager::PlayerId());
    EXPECT_EQ(profile->Skin.OwnedCharacter.size(), 1u);

    // The profile is not sent again, so this cannot fail; and a failed list keeps the old one.
    _log.Clear();
    _server->FailingRoutes = {{"/api/leaderboard/list", {}}};
    EXPECT_FALSE(Await(boards->RefreshAsync("leaderboard_stage")));
    EXPECT_FALSE(_log.Contains("SetLeaderboardScoreAsync"));
    EXPECT_FALSE(boards->Entries.empty());
}

TEST_F(Leaderboards, OneLikeADayPaysOnceAndAFailedOneUsesNothing) {
    EnterLobby();
    const int64_t gold = ItemSystem::GetAmount(eItem::GOLD);
    // The route fails a single time, so this like is lost but must leave the day's like available
    // for the next try.
    _server->FailingRoutes = {{"/api/custom/like", {.Times = 1}}};
    EXPECT_FALSE(Await(LeaderboardSystem::TryLikeStageAsync("bot-1")));

    // Not awaited before the second like goes out, so the two can overlap; the gold must still
    // rise by 500 just once.
    const auto first = LeaderboardSystem::TryLikeStageAsync("bot-1");
    Await(LeaderboardSystem::TryLikeStageAsync("bot-2"));
    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(Await(LeaderboardSystem::TryLikeStageAsync("bot-3")));
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GOLD), gold + 500);
}

TEST(PublicProfile, ParsesWhatItCanAndNeverThrows) {
    // A null nick and an unknown key are tolerated, while truncated text, a non-object or a level
    // of the wrong type gives an empty result.
    EXPECT_EQ(LeaderboardProfile::Parse(R"({"lv":7,"nick":null,"new":1})").value().Level, 7);
    for (const char* text : {"", "null", "{", "[1]", R"({"lv":"high"})"}) EXPECT_FALSE(LeaderboardProfile::Parse(text));
}

using Achievements = support::BootedGameTest;

TEST_F(Achievements, AreSentOnceSignedInCappedAndOnlyWhenNew) {
    using platform::AchievementService;
    EnterLobby();
    EXPECT_TRUE(AchievementService::Stored().empty());

    // Far above the cap on purpose: 250 kills must be stored as 50.
    Data().Info->BossKillCount = 250;
    Await(SocialLoginFlow::LoginWithCurrentPlatformAsync());
    auto stored = AchievementService::Stored();
    EXPECT_FALSE(stored.contains("first_defeat"));
    EXPECT_EQ(stored["bosses_50"], 50);
    EXPECT_EQ(stored["stages_20"], 1);
    EXPECT_EQ(stored["linked"], 1);

    _log.Clear();
    // Nothing has changed since the login, so a second sync must have nothing to send or log.
    StoreAchievementManager::Inst()->SyncAll();
    EXPECT_FALSE(_log.Contains("[StoreAchievement]"));
}

class Patrol : public support::PlayerTest {
protected:
    // Moves the last reward back in time, as if the patrol had run that long. Negative seconds put
    // it in the future.
    static void PatrolFor(int64_t seconds) { Data().Info->SetLastPatrolRewardTimeSec(Calendar::Now() - seconds); }

    static const TStageReward& FirstStage(eStageType type) {
        return *SpecExtension::GetByStage(Facade::Spec()->TStageReward(), 1, type);
    }
};

TEST_F(Patrol, PaysForWholeHoursUpToItsCap) {
    const int64_t goldPerHour = FirstStage(eStageType::NORMAL).patrol_gold + FirstStage(eStageType::ELITE).patrol_gold;
    const int64_t cap = PatrolManager::MaxPatrolSec() / kHour;
    // Time is cut to whole hours: 10799 s pays 2 hours, 3599 s pays none, and 99 hours pay the
    // cap.
    const std::pair<int64_t, int64_t> cases[] = {
        {-2 * kHour, 0}, {kHour - 1, 0}, {3 * kHour - 1, 2}, {99 * kHour, cap}};
    for (const auto& [seconds, hours] : cases) {
        PatrolFor(seconds);
        const int64_t gold = Held(eItem::GOLD);
        EXPECT_EQ(PatrolManager::TryClaimReward(), hours > 0);
        EXPECT_EQ(Held(eItem::GOLD) - gold, hours * goldPerHour);
        // A paid claim restarts the patrol at zero, so the 3599 s left over from 10799 s are
        // dropped. An unpaid one keeps the time running.
        EXPECT_EQ(PatrolManager::GetPatrolTimeSec(), hours > 0 ? 0 : seconds);
    }
}

TEST_F(Patrol, QuickOnesCostEnergyAndRunOutForTheDay) {
    support::Give(eItem::ENERGY, 1000);
    const int64_t energy = Held(eItem::ENERGY);
    const int64_t gold = Held(eItem::GOLD);
    ASSERT_TRUE(PatrolManager::TryClaimQuickPatrolNormal(5));
    EXPECT_EQ(energy - Held(eItem::ENERGY), 5 * PatrolManager::FastPatrolEnergyCost());
    EXPECT_EQ(Held(eItem::GOLD) - gold, 5 * FirstStage(eStageType::NORMAL).gold);

    // The call for five above used up one of the day's claims, not five, so the count starts at 1.
    int claimed = 1;
    while (PatrolManager::TryClaimQuickPatrolNormal(1)) ++claimed;
    EXPECT_EQ(claimed, PatrolManager::QuickPatrolNormalCountMax());
    // These still succeed after the normal quick patrols have run out, so they do not share that
    // limit.
    EXPECT_TRUE(PatrolManager::TryClaimQuickPatrolAD(1));
    EXPECT_TRUE(PatrolManager::TryClaimFastReward());

    ItemSystem::Use(eItem::ENERGY, Held(eItem::ENERGY), "CHEAT", "test");
    EXPECT_FALSE(PatrolManager::TryClaimQuickPatrolAD(1));
}

}  // namespace
}  // namespace game
