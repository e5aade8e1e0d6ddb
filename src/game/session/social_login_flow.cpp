/*
 * Signs the player in with the platform, links that id to the game's account, and asks what a
 * switch or a logout needs to know. LoginWithCurrentPlatformAsync gets the id from SignInAsync and
 * passes it to NetClientManager; a conflict goes on to ConfirmSwitchAsync. Switching and logging
 * out keep one order: flush the save, lock saving, then change the identity and go to the splash
 * scene. The screen is blocked while a request runs and freed before a question is asked.
 */
#include "game/session/social_login_flow.h"

#include "api/auth_client.h"
#include "backend/signin/velmora_platform_auth.h"
#include "engine/async/wait.h"
#include "game/save/local_data_manager.h"
#include "game/save/pd_manager.h"
#include "game/session/server_call.h"
#include "game/shell/loading_manager.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/universal_scene_handler.h"
#include "game/social/store_achievement_manager.h"
#include "platform/sign_in/sign_in_services.h"

namespace game::SocialLoginFlow {
namespace {

using namespace server_call;
using api::AuthPlatform;
using framework::kiv;
using platform::SignInStatus;
using LinkResult = NetClientManager::eAuthLinkResult;

constexpr std::string_view kLoadingRequest = "SocialLogin";

/// Keeps the player from starting a second login or logout, until the returned guard ends.
[[nodiscard]] auto BlockScreen() {
    LoadingManager::AddRequest(kLoadingRequest, eLoadingType::HARD_BLOCK);
    return engine::Defer([] { LoadingManager::RemoveRequest(kLoadingRequest); });
}

platform::PlayGamesService& Games() {
    return engine::Engine::Service<platform::PlayGamesService>();
}

// Turns the callback into a result, and silence into InternalError once the deadline has passed:
// 10 seconds for the automatic attempt, 60 for the manual one.
engine::Task<SignInStatus> AuthenticateGpgsAsync(bool manual) {
    const engine::CompletionSource<SignInStatus> status;
    // The callback owns a copy of the source, so an answer that comes after the deadline finds the
    // result already set and changes nothing.
    const auto onStatus = [status](SignInStatus reported) { status.TrySetResult(reported); };
    manual ? Games().ManuallyAuthenticate(onStatus) : Games().Authenticate(onStatus);

    const int timeoutMs = manual ? GPGS_MANUAL_SIGNIN_TIMEOUT_MS : GPGS_AUTO_SIGNIN_TIMEOUT_MS;
    const double deadline = Time::Now(engine::Clock::Real) + timeoutMs / 1000.0;
    co_await engine::WaitUntil([&] { return status.IsCompleted() || Time::Now(engine::Clock::Real) >= deadline; });
    // Succeeds only if no status was reported before, which is how a timeout is told from an
    // answer.
    if (status.TrySetResult(SignInStatus::InternalError)) {
        kiv::LogErrorFormat("[SocialLoginFlow] GPGS 로그인 응답 없음({0}ms 초과, manual:{1}) — 실패 처리", timeoutMs,
                            manual);
    }
    co_return status.GetTask().Result();
}

// Tries silently first, and signs in manually only when interactive; the two waits can add up to
// 70 seconds. Failures and exceptions all end as an empty id, so callers need just one test.
engine::Task<std::string> SignInGpgsAsync(bool interactive) try {
    Games().DebugLogEnabled = true;
    const SignInStatus silent = co_await AuthenticateGpgsAsync(/*manual=*/false);
    if (silent == SignInStatus::Success) co_return Games().GetUserId();
    if (!interactive) {
        kiv::LogWarningFormat("[SocialLoginFlow] GPGS 자동 로그인 실패({0}) — 게스트 유지", silent);
        co_return "";
    }

    kiv::LogWarningFormat("[SocialLoginFlow] GPGS 자동 로그인 실패({0}) — 수동 로그인 시도", silent);
    const SignInStatus manual = co_await AuthenticateGpgsAsync(/*manual=*/true);
    if (manual == SignInStatus::Success) co_return Games().GetUserId();
    kiv::LogErrorFormat("[SocialLoginFlow] GPGS 수동 로그인 실패({0})", manual);
    co_return "";
} catch (const std::exception& error) {
    kiv::LogErrorFormat("[SocialLoginFlow] GPGS 로그인 예외 — 게스트 폴백 :: {0}", error.what());
    co_return "";
}

/// Closing the popup in any way is a no.
engine::Task<bool> Ask(const auto& showQuestion) {
    const engine::CompletionSource<bool> answer;
    // Both callbacks share one source and the first to run decides, so a close that is reported
    // after a yes is ignored.
    showQuestion([answer] { answer.TrySetResult(true); }, [answer] { answer.TrySetResult(false); });
    return answer.GetTask();
}

/// True when the save has arrived, or the player will leave without it.
engine::Task<bool> FlushBeforeLeaving() {
    {
        // The inner scope lifts the block before the question below, which the player has to be
        // able to answer.
        const auto block = BlockScreen();
        if (co_await PDManager::SaveImmediately()) co_return true;
    }
    co_return co_await ShowFlushFailConfirmAsync();
}

engine::Task<eResult> ConfirmSwitchAsync(AuthPlatform platform, std::string authId) {
    if (!co_await ShowSwitchConfirmAsync()) co_return eResult::Canceled;
    if (!co_await FlushBeforeLeaving()) {
        LogYellow("[SocialLoginFlow] 계정 전환 취소 — 플러시 실패 후 유저가 중단 선택");
        co_return eResult::Canceled;
    }

    const auto block = BlockScreen();
    // From here on the session may come to belong to the other account, so nothing of the old one
    // may be saved. The flush therefore has to come earlier, and SaveUserDataAsync looks at this
    // lock before it retries.
    PDManager::SetSaveLock(true);
    if (!co_await NetClientManager::Instance().SwitchToExistingAccountAsync(platform, authId)) {
        // The lock has dropped whatever was waiting to be saved.
        PDManager::SetSaveLock(false);
        PDManager::RequestSaveAll();
        co_return eResult::Fail;
    }
    // On success the lock is left on, unlike after a failure, because the data in memory is still
    // the old account's.
    LocalDataManager::LogoutUserData();
    LogGreen("[SocialLoginFlow] 계정 전환 — Splash 재진입");
    UniversalSceneHandler::GoToSplash();
    co_return eResult::Switched;
}

engine::Task<> LogoutAsync() {
    if (!co_await FlushBeforeLeaving()) {
        LogYellow("[SocialLoginFlow] 로그아웃 취소 — 플러시 실패 후 유저가 중단 선택");
        co_return;
    }
    // Nothing is awaited from here on, so the screen needs no block.
    PDManager::SetSaveLock(true);
    NetClientManager::Instance().ClearAuthCache();
    LogGreen("[SocialLoginFlow] 로그아웃 — Splash 재진입");
    NetClientManager::LogOutAndGoSplash();
}

}  // namespace

AuthPlatform GetCurrentPlatform() {
    return AuthPlatform::Gpgs;
}

bool IsGuest() {
    return NetClientManager::Instance().IsGuestAccount();
}

engine::Task<eResult> LoginWithCurrentPlatformAsync() {
    const AuthPlatform platform = GetCurrentPlatform();
    std::string authId;
    LinkResult link = LinkResult::Fail;
    {
        const auto block = BlockScreen();
        authId = co_await SignInAsync(platform, /*interactive=*/true);
        if (authId.empty()) {
            kiv::LogErrorFormat("[SocialLoginFlow] 소셜 로그인 실패 - {0}", platform);
            PopupCommon::ShowSocialLoginFail();
            co_return eResult::Fail;
        }
        link = co_await NetClientManager::Instance().LinkPlatformAsync(platform, authId);
    }
    if (link == LinkResult::Fail) co_return eResult::Fail;
    // The block has ended by now, because ConfirmSwitchAsync starts with a question.
    if (link == LinkResult::Conflict) co_return co_await ConfirmSwitchAsync(platform, authId);
    StoreAchievementManager::Inst()->SyncAll();
    co_return eResult::Linked;
}

void Logout() {
    LogoutAsync().Forget();
}

engine::Task<std::string> SignInAsync(AuthPlatform platform, bool interactive) {
    switch (platform) {
        case AuthPlatform::Gpgs: return SignInGpgsAsync(interactive);
        case AuthPlatform::GameCenter: return backend::VelmoraPlatformAuth::GameCenterSigninAsync();
        // An empty id reads as a failed sign-in, so a platform without a case ends like any other
        // failure.
        default: return engine::CompletedTask(std::string());
    }
}

engine::Task<bool> ShowSwitchConfirmAsync() {
    return Ask(PopupCommon::ShowSocialAccountSwitch);
}

engine::Task<bool> ShowFlushFailConfirmAsync() {
    return Ask(PopupCommon::ShowSaveFlushFailConfirm);
}

}  // namespace game::SocialLoginFlow
