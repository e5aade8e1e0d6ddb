// Who is playing: the stored identity, the login, and linking, switching and deleting the account.
#include "api/auth_client.h"
#include "api/net_error_code.h"
#include "backend/signin/velmora_platform_auth.h"
#include "base/crypto.h"
#include "framework/module/time_system.h"
#include "game/analytics/log_manager.h"
#include "game/save/local_data_manager.h"
#include "game/save/pd_manager.h"
#include "game/session/server_call.h"
#include "game/session/social_login_flow.h"
#include "game/shell/universal_scene_handler.h"
#include "platform/platform.h"

namespace game {

using namespace server_call;
using api::AuthPlatform;
using framework::kiv;
using platform::Prefs;

// These names and the platform's number are the stored form of the login. Renaming a field or
// renumbering the enum would make a cache saved earlier fail to load or point to another platform.
void NetClientManager::CachedAuthData::Fields(base::FieldList& fields) {
    fields.AddWith<base::EnumAsNumber>("AuthPlatform", AuthPlatform);
    fields("AuthId", AuthId);
}

// Reads the stored text anew on each call and replaces _cachedAuthData with it. True means that a
// non-empty id is held; on false the member is empty or, when the key is absent, left as it was.
bool NetClientManager::TryGetCachedAuthData() {
    if (!Prefs().HasKey(PLAYER_PREFS_AUTH_KEY)) return false;
    _cachedAuthData.reset();
    try {
        _cachedAuthData = base::FromJsonText<CachedAuthData>(Prefs().GetString(PLAYER_PREFS_AUTH_KEY));
    } catch (const base::JsonError&) {
        // The parser's own message quotes the text, and with it the id.
        kiv::LogError("[NetClient] 인증 캐시 파싱 실패 — 캐시 폐기 후 재인증 :: not an identity");
    }
    // An unreadable text and an empty id end alike: the key is deleted, so that the next call
    // stops at the first check.
    if (_cachedAuthData && !_cachedAuthData->AuthId.empty()) return true;
    _cachedAuthData.reset();
    Prefs().DeleteKey(PLAYER_PREFS_AUTH_KEY);
    return false;
}

void NetClientManager::SaveAuthCache(AuthPlatform authPlatform, std::string authId) {
    _cachedAuthData = {authPlatform, std::move(authId)};
    Prefs().SetString(PLAYER_PREFS_AUTH_KEY, base::ToJsonText(*_cachedAuthData));
    // A guest made after a logout has no other record of its id, and its account would be lost with it; the device's
    // own guest and a signed-in player are found again at the next start, so no frame waits for the disk for them.
    if (_cachedAuthData->AuthPlatform == AuthPlatform::Guest && _cachedAuthData->AuthId != GetGuestAuthId()) {
        Prefs().Save();
    }
}

// The mark set here makes the next ChooseIdentity create a fresh guest. The declined id goes too,
// so a later guest can be asked about that social account again.
void NetClientManager::ClearAuthCache() {
    _cachedAuthData.reset();
    Prefs().SetInt(PLAYER_PREFS_LOGGED_OUT_KEY, 1);
    Prefs().DeleteKey(PLAYER_PREFS_AUTH_KEY);
    Prefs().DeleteKey(PLAYER_PREFS_DECLINED_SOCIAL_KEY);
    // Not the account that was left, at the next start.
    Prefs().Save();
}

// No cached identity counts as a guest. The call also refreshes _cachedAuthData from the stored
// text.
bool NetClientManager::IsGuestAccount() {
    return !TryGetCachedAuthData() || _cachedAuthData->AuthPlatform == AuthPlatform::Guest;
}

std::string NetClientManager::GetGuestAuthId() {
    return platform::Platform::Current().DeviceId();
}

// Any standard exception becomes an empty id, which ChooseIdentity treats like a sign-in that
// found nobody, and boot goes on with a guest.
engine::Task<std::string> NetClientManager::TrySignInSocialForBootAsync(AuthPlatform authPlatform) try {
    co_return co_await SocialLoginFlow::SignInAsync(authPlatform, /*interactive=*/false);
} catch (const std::exception& error) {
    kiv::LogErrorFormat("[NetClient] 부팅 소셜 로그인 예외 — 게스트 폴백 :: {0}", error.what());
    co_return "";
}

// Tries in order the cached identity, a new guest after a logout, a silent social sign-in and the
// device's guest. Every branch saves its choice, which is why the last line may read the cache
// unchecked.
engine::Task<NetClientManager::CachedAuthData> NetClientManager::ChooseIdentity() {
    if (TryGetCachedAuthData()) co_return *_cachedAuthData;

    const AuthPlatform platform = SocialLoginFlow::GetCurrentPlatform();
    if (Prefs().HasKey(PLAYER_PREFS_LOGGED_OUT_KEY)) {
        // The device's id would lead back to the account that was left.
        SaveAuthCache(AuthPlatform::Guest, base::NewGuid());
        // Removed only after the new guest is saved. Were the mark to go first and the app to stop
        // in between, the next start would try the social account or the device's id again.
        Prefs().DeleteKey(PLAYER_PREFS_LOGGED_OUT_KEY);
    } else if (std::string socialId = co_await TrySignInSocialForBootAsync(platform); !socialId.empty()) {
        SaveAuthCache(platform, std::move(socialId));
    } else {
        SaveAuthCache(AuthPlatform::Guest, GetGuestAuthId());
    }
    co_return *_cachedAuthData;
}

// Neither shows an error nor touches the stored identity; both callers do that themselves. The
// player's ids change only on success, so a failed switch keeps those of the current player.
api::Reply<api::AuthenticateResponse> NetClientManager::LogIn(CachedAuthData identity) {
    api::AuthenticateRequest request;
    api::AuthPlatformDto& entry = request.AuthPlatformList.emplace_back();
    entry.AuthId = identity.AuthId;
    entry.Platform = identity.AuthPlatform;
    const auto result = co_await Call(Auth, &api::AuthClient::AuthenticateAsync, request);
    if (result.IsSuccess()) {
        _uid = result.Response->Uid;
        _playerId = result.Response->PlayerId;
    }
    co_return result;
}

NetClientManager::Answer<api::AuthenticateResponse> NetClientManager::AuthenticateAsync() {
    const CachedAuthData identity = co_await ChooseIdentity();
    // The device's id is stored unchecked as a guest's, so an empty one is stopped here before a
    // request is made.
    if (identity.AuthId.empty()) {
        kiv::LogError("[NetClient] 로그인 실패:: authId가 없음");
        co_return std::nullopt;
    }
    const auto result = co_await LogIn(identity);
    if (result.IsSuccess()) {
        LogGreen("[NetClient] Authenticate - Platform : {0}, UID : {1}, PlayerId : {2}", identity.AuthPlatform, _uid,
                 _playerId);
    } else {
        kiv::LogError("[NetClient] 로그인 실패:: 인증 실패");
        ShowResponseError(result);
    }
    co_return result.Response;
}

// An empty id means a plain logout, and the platform is then ignored. Saving is locked before
// anything is torn down, and the identity is settled before the splash screen, because the next
// login reads it from there.
void NetClientManager::PrepareAuthOterAndLogOut(AuthPlatform authPlatform, std::string authId) {
    PDManager::SetSaveLock(true);
    if (authId.empty()) {
        ClearAuthCache();
    } else {
        SaveAuthCache(authPlatform, std::move(authId));
    }
    Shutdown();
    LogOutAndGoSplash();
}

// Picks no identity itself; the caller must have stored or cleared one before.
void NetClientManager::LogOutAndGoSplash() {
    backend::VelmoraPlatformAuth::SignOut();
    LocalDataManager::LogoutUserData();
    UniversalSceneHandler::GoToSplash();
}

std::string_view NetClientManager::SocialTypeStr(AuthPlatform platform) {
    switch (platform) {
        case AuthPlatform::Gpgs: return "google";
        case AuthPlatform::GameCenter: return "apple";
        default: return "guest";
    }
}

// Each way out reports one outcome to the log. A conflict returns before showError is looked at,
// which leaves the caller to offer a switch of account, as AutoLinkSocialInternalAsync does.
engine::Task<NetClientManager::eAuthLinkResult> NetClientManager::LinkPlatformAsync(AuthPlatform authPlatform,
                                                                                    std::string authId,
                                                                                    bool showError) {
    const auto report = [authPlatform](std::string_view outcome, std::string_view reason = {}) {
        LogManager::Inst()->ACCOUNT_LINK(SocialTypeStr(authPlatform), outcome, reason);
    };
    if (authId.empty()) {
        kiv::LogError("[NetClient] 플랫폼 연동 실패:: authId가 없음");
        report("fail", "no_auth_id");
        co_return eAuthLinkResult::Fail;
    }

    api::CreateAuthRequest request;
    request.AuthId = authId;
    request.Platform = authPlatform;
    const auto result = co_await Call(Auth, &api::AuthClient::CreateAsync, request);
    if (result.IsSuccess()) {
        // Stored only once the server has accepted the link; after a failure the next start still
        // logs in with the earlier identity.
        SaveAuthCache(authPlatform, authId);
        LogGreen("[NetClient] 플랫폼 연동 성공 - Platform : {0}", authPlatform);
        report("success");
        co_return eAuthLinkResult::Success;
    }
    if (ErrorTypeOf(result) == api::NetErrorCode::AUTH_PLATFORM_CONFLICT) {
        LogYellow("[NetClient] 플랫폼 연동 충돌(기존 계정 존재) - Platform : {0}", authPlatform);
        report("fail", "platform_conflict");
        co_return eAuthLinkResult::Conflict;
    }
    kiv::LogErrorFormat("[NetClient] 플랫폼 연동 실패 - Platform : {0}", authPlatform);
    report("fail", ErrorTypeOf(result));
    if (showError) ShowResponseError(result);
    co_return eAuthLinkResult::Fail;
}

// Nothing derived from std::exception leaves this call, so a failed link attempt does not stop the
// boot.
engine::Task<> NetClientManager::TryAutoLinkSocialAsync() try {
    co_await AutoLinkSocialInternalAsync();
} catch (const std::exception& error) {
    kiv::LogErrorFormat("[NetClient] 부팅 자동 연동 중 예외 — 게스트 유지 :: {0}", error.what());
}

engine::Task<> NetClientManager::AutoLinkSocialInternalAsync() {
    const AuthPlatform platform = SocialLoginFlow::GetCurrentPlatform();
    // Goes on only for a guest on a device that has a social platform.
    if (!IsGuestAccount() || platform == AuthPlatform::Guest) co_return;

    const std::string authId = co_await SocialLoginFlow::SignInAsync(platform, /*interactive=*/false);
    // After the player declines account A, a boot signed in as A ends here, but one signed in as B
    // still tries to link. One declined id is held at a time, the latest.
    if (authId.empty() || authId == Prefs().GetString(PLAYER_PREFS_DECLINED_SOCIAL_KEY)) co_return;
    // Success ends here as well; only a conflict leads to the question about switching.
    if (co_await LinkPlatformAsync(platform, authId, /*showError=*/false) != eAuthLinkResult::Conflict) co_return;

    if (!co_await SocialLoginFlow::ShowSwitchConfirmAsync()) {
        Prefs().SetString(PLAYER_PREFS_DECLINED_SOCIAL_KEY, authId);
        LogYellow("[NetClient] 부팅 자동 전환 거절 - Platform : {0} (다음 부팅부터 묻지 않음)", platform);
    } else if (co_await SwitchToExistingAccountAsync(platform, authId)) {
        // No player is loaded yet, so there is nothing to flush and no need to restart.
        LocalDataManager::LogoutUserData();
        LogGreen("[NetClient] 부팅 자동 전환 완료 - Platform : {0}, UID : {1}", platform, _uid);
    }
}

engine::Task<bool> NetClientManager::SwitchToExistingAccountAsync(AuthPlatform authPlatform, std::string authId) {
    if (authId.empty()) {
        kiv::LogError("[NetClient] 계정 전환 실패:: authId가 없음");
        co_return false;
    }
    const std::optional<backend::SessionInfo> previousSession = Session();
    // Taken before the wait for the login. If the client is shut down and started again meanwhile,
    // IsStarted is true once more, and only this token tells that the old session must not be
    // written over the new one.
    const engine::CancellationToken thisBoot = Token();
    const auto result = co_await LogIn({authPlatform, authId});
    if (!result.IsSuccess()) {
        // The client takes the session out of an answer before the answer is read. Kept, it would send this player's
        // saves to the other account.
        if (IsStarted() && !thisBoot.IsCancelled()) SessionStore()->Save(previousSession);
        kiv::LogError("[NetClient] 계정 전환 실패:: 재인증 실패");
        ShowResponseError(result);
        co_return false;
    }
    _isNewUser = result.Response->IsNewUser;
    // Saved after the login has succeeded, so that a failed switch leaves the next start with the
    // account in use before.
    SaveAuthCache(authPlatform, authId);
    LogGreen("[NetClient] 계정 전환 성공 - Platform : {0}, UID : {1}, PlayerId : {2}", authPlatform, _uid, _playerId);
    co_return true;
}

// A failed request gives an empty list, the same as an account without links; the error shown is
// the only difference.
engine::Task<std::vector<api::AuthDataResponse>> NetClientManager::GetLinkedPlatformsAsync() {
    const auto result = co_await Call(Auth, &api::AuthClient::ListAsync);
    if (result.IsSuccess()) co_return *result.Response;
    kiv::LogError("[NetClient] 연동 플랫폼 목록 조회 실패");
    ShowResponseError(result);
    co_return {};
}

// The server is asked first, and the local identity is dropped only when it agrees, so a refused
// deletion leaves the player logged in. On success the client is already shut down and on its way
// to the splash screen when the caller gets true.
engine::Task<bool> NetClientManager::DeleteAccountAsync() {
    if (const auto clock = framework::TimeSystem::Inst(); clock->IsInitialized()) clock->SetTimeScaleDefaultAll();
    const auto result = co_await Call(Auth, &api::AuthClient::UnregisterAsync);
    LogManager::Inst()->ACCOUNT_DELETE(result.IsSuccess());
    if (result.IsSuccess()) {
        // The empty id takes the logout path, whose mark gives the next start a new guest instead
        // of one under the device's id.
        PrepareAuthOterAndLogOut(AuthPlatform::Guest, "");
    } else {
        kiv::LogError("[NetClient] 계정 삭제 실패:: 계정 삭제 요청 실패");
        ShowResponseError(result);
    }
    co_return result.IsSuccess();
}

}  // namespace game
