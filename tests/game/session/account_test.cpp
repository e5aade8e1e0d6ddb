/*
 * Drives a booted game through its account changes against a test server: linking a guest, logging
 * out, switching back, deleting and saving. A completed change of account ends in a restart that
 * raises the save lock, so the tests wait for the lock before they wait for the next start. Calls
 * that ask the player something are started first, answered through AnswerMessage and awaited
 * last. Failures are set per route in FailingRoutes, and two fake sign-in services stand in where
 * a test needs them.
 */
#include "api/auth_client.h"
#include "api/player_data_client.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/save/player_stage.h"
#include "game/session/net_client_manager.h"
#include "game/session/social_login_flow.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/booted_game_test.h"
#include "platform/sign_in/sign_in_services.h"

namespace game {
namespace {

using engine::Engine;
using platform::Prefs;
using SocialLoginFlow::eResult;

constexpr char kSaveRoute[] = "/api/player-data/set";

/// A phone whose owner is signed in already.
struct SignedInGames final : platform::PlayGamesService {
    // Sends the silent sign-in through the manual one, so both give the callback the same answer.
    void Authenticate(Callback callback) override { ManuallyAuthenticate(std::move(callback)); }
};

// Drops both callbacks without calling them, which leaves the caller waiting until its own time
// limit.
struct MuteGames final : platform::PlayGamesService {
    void Authenticate(Callback) override {}
    void ManuallyAuthenticate(Callback) override {}
};

class Account : public support::BootedGameTest {
protected:
    static NetClientManager& Session() { return NetClientManager::Instance(); }

    template <class Games>
    static void Use() {
        Engine::Provide<platform::PlayGamesService>(std::make_unique<Games>());
    }

    // The raised save lock marks that the restart has begun. Waiting for the start alone could be
    // satisfied by the game that is still running.
    void AwaitRestart() {
        ASSERT_TRUE(RunUntil([] { return PDManager::SaveLock(); }));
        ASSERT_TRUE(AwaitStart());
    }

    /// Links an account at stage 2 and logs out of it, which leaves a new guest. Returns the linked account.
    int64_t LeaveALinkedAccount() {
        EnterLobby();
        const int64_t linked = Session().Uid();
        EXPECT_EQ(Await(SocialLoginFlow::LoginWithCurrentPlatformAsync()), eResult::Linked);
        EXPECT_FALSE(SocialLoginFlow::IsGuest());
        SocialLoginFlow::Logout();
        AwaitRestart();
        return linked;
    }
};

TEST_F(Account, LogoutMakesANewGuestAndSigningInSwitchesBack) {
    const int64_t linked = LeaveALinkedAccount();
    EXPECT_NE(Session().Uid(), linked);
    EXPECT_TRUE(SocialLoginFlow::IsGuest());
    // The stage tells the two saves apart: 1 for the new guest here, 2 for the linked account
    // below. Checking it besides the uid shows that the player's data changed along with the
    // session.
    EXPECT_EQ(Data().Stage->NormalClearedStage, 1);

    const auto declined = SocialLoginFlow::LoginWithCurrentPlatformAsync();
    AnswerMessage(false);
    EXPECT_EQ(Await(declined), eResult::Canceled);

    const auto accepted = SocialLoginFlow::LoginWithCurrentPlatformAsync();
    AnswerMessage(true);
    EXPECT_EQ(Await(accepted), eResult::Switched);
    AwaitRestart();
    EXPECT_EQ(Session().Uid(), linked);
    EXPECT_EQ(Data().Stage->NormalClearedStage, 2);
}

TEST_F(Account, AFailedSwitchKeepsTheAccountAndSavingGoesOn) {
    LeaveALinkedAccount();
    const int64_t guest = Session().Uid();
    _server->FailingRoutes = {{"/api/auth/authenticate", {}}};

    const auto attempt = SocialLoginFlow::LoginWithCurrentPlatformAsync();
    AnswerMessage(true);
    EXPECT_EQ(Await(attempt), eResult::Fail);
    EXPECT_EQ(Session().Session()->Uid, guest);
    EXPECT_TRUE(SocialLoginFlow::IsGuest());
    EXPECT_TRUE(Await(PDManager::SaveImmediately()));
}

TEST_F(Account, TheBootOffersTheLinkedAccountOnceUntilTheNextLogout) {
    const int64_t linked = LeaveALinkedAccount();
    // The service is replaced after Launch and before the boot is run on, so that the boot finds
    // an owner who is signed in already.
    const auto launchSignedIn = [this] {
        Launch();
        Use<SignedInGames>();
    };

    launchSignedIn();
    AnswerMessage(false);
    ASSERT_TRUE(AwaitStart());
    launchSignedIn();
    // No message is answered in this second launch, so reaching the start shows that the declined
    // offer was not made again.
    ASSERT_TRUE(AwaitStart());
    EXPECT_NE(Session().Uid(), linked);

    SocialLoginFlow::Logout();
    ASSERT_TRUE(RunUntil([] { return PDManager::SaveLock(); }));
    // The offer comes during the boot that follows the logout, so the test waits for the locks to
    // drop and answers before it awaits the start.
    ASSERT_TRUE(RunUntil([] { return !PDManager::SaveLock() && !framework::SingletonSetting::IsLock; }));
    AnswerMessage(true);
    ASSERT_TRUE(AwaitStart());
    EXPECT_EQ(Session().Uid(), linked);
    EXPECT_EQ(Data().Stage->NormalClearedStage, 2);
}

TEST_F(Account, ALogoutWhoseSaveFailsAsksFirst) {
    EnterLobby();
    const int64_t uid = Session().Uid();
    _server->FailingRoutes = {{kSaveRoute, {}}};
    SocialLoginFlow::Logout();
    AnswerMessage(false);
    // Leaves time for a restart that should not come; checked at once, the lock could still be
    // down although a logout was under way.
    RunFor(3);
    EXPECT_FALSE(PDManager::SaveLock());
    EXPECT_EQ(Session().Uid(), uid);
}

TEST_F(Account, ASwitchThatFailsAfterItsAnswerGivesTheSessionBack) {
    EnterLobby();
    // Copied by value, because the stored session is overwritten while the attempt is still
    // pending.
    const backend::SessionInfo mine = Session().Session().value();
    _server->FailingRoutes = {{"/api/auth/authenticate", {}}};
    const auto attempt = Session().SwitchToExistingAccountAsync(api::AuthPlatform::Gpgs, "somebody");
    // What the client does with an answer before it finds that the rest of it is unreadable.
    Session().SessionStore()->Save(backend::SessionInfo{.SessionId = "theirs", .Uid = mine.Uid + 1});
    EXPECT_FALSE(Await(attempt));
    EXPECT_EQ(Session().Session()->SessionId, mine.SessionId);
}

TEST_F(Account, ARefusedDeletionKeepsItAndForgettingItStartsANewPlayer) {
    EnterLobby();
    const int64_t uid = Session().Uid();
    _server->FailingRoutes = {{"/api/auth/unregister", {}}};
    EXPECT_FALSE(Await(Session().DeleteAccountAsync()));
    EXPECT_TRUE(Session().TryGetCachedAuthData());

    Session().PrepareAuthOterAndLogOut(api::AuthPlatform::Guest, "");
    EXPECT_EQ(Await(Session().SendLikeAsync("bot-1")), -1) << "There is no client until the next boot.";
    // The refused deletion left the old identity cached, so a different uid after this restart
    // shows that the logout replaced it.
    AwaitRestart();
    EXPECT_NE(Session().Uid(), uid);
}

TEST_F(Account, AnUnusableIdentityIsReplacedAndAGuestsIdIsNeverLogged) {
    const std::string& deviceId = platform::Platform::Current().DeviceId();
    // The first identity has no AuthId, and the second breaks off inside its string and is not
    // valid JSON. Both have to come out as the same complete record with the device's id.
    for (const std::string& stored : {std::string(R"({"AuthPlatform":1})"), R"({"AuthId":")" + deviceId}) {
        Prefs().SetString("CachedAuthData", stored);
        EnterLobby();
        EXPECT_EQ(Prefs().GetString("CachedAuthData"), R"({"AuthPlatform":5,"AuthId":")" + deviceId + "\"}");
    }
    EXPECT_FALSE(_log.Contains(deviceId));
}

TEST_F(Account, ASignInThatNeverAnswersTimesOut) {
    EnterLobby();
    Use<MuteGames>();
    const auto attempt = SocialLoginFlow::LoginWithCurrentPlatformAsync();
    // The attempt must still be pending after this stretch; the await then sees it end by its own
    // limit as Fail, with a message shown.
    RunFor(69);
    EXPECT_FALSE(attempt.IsCompleted());
    EXPECT_EQ(Await(attempt), eResult::Fail);
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::COMMON));
}

TEST_F(Account, ASaveIsRetriedOnceAndOnlyForTheSameAccount) {
    EnterLobby();
    RunFor(1);
    // Times sets how many saves get a 503. With 1 the first try fails and the retry succeeds; with
    // 2 both tries fail, and the result is a failure although a third try would have gone through.
    const auto saveFailing = [this](int times) {
        _server->FailingRoutes = {{kSaveRoute, {.Status = 503, .Times = times}}};
        return Session().SaveUserDataAsync({{"Post", "{}"}}, /*showErrorPopup=*/false);
    };
    EXPECT_TRUE(Await(saveFailing(1)).IsSuccess());
    EXPECT_FALSE(Await(saveFailing(2)).IsSuccess());

    const auto acrossALock = saveFailing(1);
    // Stops between the first answer and the retry. The single 503 is used up by then, so a retry
    // would succeed, and a failed result shows that the lock prevented it.
    RunFor(0.5);
    PDManager::SetSaveLock(true);
    EXPECT_FALSE(Await(acrossALock).IsSuccess());
    PDManager::SetSaveLock(false);

    const auto acrossARestart = saveFailing(1);
    RunFor(0.5);
    // The session is rebuilt while the retry is pending. The 503 that comes back is the first
    // try's answer, so the old save was not sent again under the new session.
    Session().Shutdown();
    Session().Initialize();
    ASSERT_TRUE(Await(Session().AuthenticateAsync()));
    EXPECT_EQ(Await(acrossARestart).StatusCode, 503);
}

}  // namespace
}  // namespace game
