/*
 * Starts a sign-in with one platform service and passes its answer to the caller's SignHandler.
 * The callback forms that ask a service run the request inside StartGuarded, and the service's
 * answer goes through Report, where an empty user id becomes FAIL. The awaitable forms hand a
 * callback form to SignInAsUserIdAsync, which turns the handler call into a task. Answer callbacks
 * hold the handler by value, so it stays valid if the answer comes after the sign-in call has
 * returned.
 */
#include "backend/signin/velmora_platform_auth.h"

#include <algorithm>

#include <fmt/core.h>

#include "backend/signin/platform_auth_asset.h"
#include "base/crypto.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace backend {
namespace {

using engine::Engine;
using platform::FacebookLoginService;
using VelmoraPlatformAuth::Permissions;
using enum EnumSocialPlatform;

/// An empty id is a failure.
void Report(const SignHandler& handler, const std::string& userId, EnumSocialPlatform platform) {
    // Calling an empty std::function throws, so without a handler the result is dropped.
    if (!handler) return;
    if (userId.empty()) return handler(EnumSignResult::FAIL, std::nullopt);
    handler(EnumSignResult::SUCCESS, PlatformUserInfo{userId, platform});
}

// Runs `start` before returning, which is why callers may capture their locals by reference. Only
// exceptions raised during that run are caught here; one thrown in an answer callback that runs
// later is outside this try block.
void StartGuarded(const SignHandler& handler, const std::function<void()>& start,
                  base::LogLevel level = base::LogLevel::Error) {
    try {
        start();
    } catch (const std::exception& error) {
        base::Log(level, error.what());
        // The platform does not matter here: an empty id is reported as FAIL without any user
        // info.
        Report(handler, "", None);
    }
}

// Gives 64 hex digits, the SHA-256 of 32 random characters.
std::string NewNonce() {
    constexpr size_t kRawNonceLength = 32;
    return InternalAuthUtil::GenerateSHA256NonceFromRawNonce(InternalAuthUtil::GenerateRandomString(kRawNonceLength));
}

/// Null while the settings name no web client.
platform::GoogleSignInService* ConfiguredGoogle() {
    const std::string webClientId = PlatformAuthAsset::Load().GoogleCommon.WebClientId;
    if (webClientId.empty()) return nullptr;
    auto& google = Engine::Service<platform::GoogleSignInService>();
    // A configuration that is already in place is kept, so a web client id that changes afterwards
    // is not picked up by this service.
    if (!google.CurrentConfiguration) {
        google.CurrentConfiguration = {.WebClientId = webClientId, .RequestIdToken = true, .RequestEmail = false};
    }
    return &google;
}

// The browser login answers with a single text. One exact word means that no browser was found and
// gets its own result, so the caller can tell it from an ordinary failure; any other text is read
// as JSON, with the user's id under "sub".
void ReportAppleBrowserLogin(const SignHandler& handler, const std::string& answer) {
    // This branch calls the handler directly and not through Report, so it has to test for an
    // empty one itself.
    if (answer == "ActivityNotFoundException" && handler) {
        return handler(EnumSignResult::FAIL_NOT_FOUND_BROWSER, std::nullopt);
    }
    Report(handler, base::Json::TryParse(answer).value_or(nullptr)["sub"].ToString(), Apple);
}

// Puts "public_profile" first and keeps the first occurrence of each other permission in its
// order: {"email", "public_profile", "email"} becomes {"public_profile", "email"}.
Permissions WithPublicProfile(const Permissions& permissions) {
    Permissions all{"public_profile"};
    for (const std::string& permission : permissions) {
        if (std::find(all.begin(), all.end(), permission) == all.end()) all.push_back(permission);
    }
    return all;
}

// FNV-1a in 64 bits, where the product is meant to wrap around. Only the low byte of each UTF-16
// unit is hashed, so U+0041 and U+0141 both count as 0x41. SignInEditor builds its ids from this
// value, so a change here gives each device new ids.
std::uint64_t Fnv1a(std::string_view text) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = kOffsetBasis;
    for (const char16_t unit : base::ToUtf16(text)) hash = (hash ^ static_cast<std::uint8_t>(unit)) * kPrime;
    return hash;
}

}  // namespace

namespace VelmoraPlatformAuth {

void GoogleSignIn(SignHandler handler) {
    StartGuarded(handler, [&] {
        platform::GoogleSignInService* google = ConfiguredGoogle();
        if (!google) return Report(handler, "", Google);
        google->SignIn([handler](const platform::GoogleSignInService::Answer& answer) {
            // The status is only logged. Success depends on the user id alone.
            if (!answer.ErrorStatus.empty()) {
                base::LogError(base::Format("GoogleSignIn.SignInException : {0}", answer.ErrorStatus));
            }
            Report(handler, answer.UserId.value_or(""), Google);
        });
    });
}

void GooglePlayGamesSignIn(SignHandler handler) {
    StartGuarded(handler, [&] {
        auto& games = Engine::Service<platform::PlayGamesService>();
        // The callback keeps a reference to the service, which must therefore live until the
        // answer arrives. The user id is asked for only after a successful status.
        games.Authenticate([handler, &games](platform::SignInStatus status) {
            Report(handler, status == platform::SignInStatus::Success ? games.GetUserId() : "", GooglePlayGames);
        });
    });
}

// Fails before it returns and asks no service; InternalGameCenter::SignIn is the form that does.
void GameCenterSignIn(SignHandler handler) {
    base::LogWarning("Auth: GameCenter 로그인은 iOS에서만 동작합니다.");
    Report(handler, "", GameCenter);
}

void AppleSignin(SignHandler handler) {
    StartGuarded(handler, [&] {
        auto& apple = Engine::Service<platform::AppleSignInService>();
        // The two ways answer differently: the native login takes a nonce and gives an optional
        // user id, while the browser login takes the client id and redirect address from the
        // settings and gives a text that still has to be parsed.
        if (apple.IsNativeSupported()) {
            apple.LoginWithAppleId(NewNonce(),
                                   [handler](const auto& user) { Report(handler, user.value_or(""), Apple); });
        } else {
            const auto settings = PlatformAuthAsset::Load().AppleAndroid;
            apple.LoginInBrowser(settings.ClientId, settings.RedirectUri,
                                 [handler](const std::string& answer) { ReportAppleBrowserLogin(handler, answer); });
        }
    });
}

void FacebookSignin(SignHandler handler, const Permissions& permissions) {
    StartGuarded(handler, [&] {
        Engine::Service<FacebookLoginService>().LogInWithReadPermissions(
            WithPublicProfile(permissions), [handler](const FacebookLoginService::Answer& answer) {
                // A user id without an access token counts as a failure.
                Report(handler, answer.AccessToken.empty() ? "" : answer.UserId, Facebook);
            });
    });
}

void FacebookSigninWithTracking(SignHandler handler, platform::LoginTracking, const Permissions& permissions) {
    FacebookSignin(std::move(handler), permissions);
}

engine::Task<std::string> GoogleSigninAsync() {
    return SignInAsUserIdAsync(GoogleSignIn);
}

engine::Task<std::string> GooglePlayGamesSigninAsync() {
    return SignInAsUserIdAsync(GooglePlayGamesSignIn);
}

engine::Task<std::string> GameCenterSigninAsync() {
    return SignInAsUserIdAsync(GameCenterSignIn);
}

engine::Task<std::string> AppleSigninAsync() {
    return SignInAsUserIdAsync(AppleSignin);
}

engine::Task<std::string> FacebookSigninAsync(const Permissions& permissions) {
    // SignInAsUserIdAsync calls this lambda before it returns, so a reference to the permissions
    // is enough.
    return SignInAsUserIdAsync([&](SignHandler handler) { FacebookSignin(std::move(handler), permissions); });
}

engine::Task<std::string> FacebookSigninWithTrackingAsync(platform::LoginTracking, const Permissions& permissions) {
    return FacebookSigninAsync(permissions);
}

// The task completes when the handler is called, so an invoker must call it on each of its paths
// or the awaiting code never resumes. The kind of failure is lost: FAIL and FAIL_NOT_FOUND_BROWSER
// both give an empty text.
engine::Task<std::string> SignInAsUserIdAsync(const std::function<void(SignHandler)>& signInInvoker) {
    const engine::CompletionSource<std::string> userId;
    signInInvoker([userId](EnumSignResult result, const std::optional<PlatformUserInfo>& user) {
        userId.TrySetResult(result == EnumSignResult::SUCCESS && user ? user->UserId : "");
    });
    return userId.GetTask();
}

void GoogleSignOut() {
    // Without a web client in the settings there is no configured service to sign out of.
    // Otherwise this may set the configuration first, just as a sign-in does.
    if (platform::GoogleSignInService* google = ConfiguredGoogle()) google->SignOut();
}

void FacebookSignOut() {
    auto& facebook = Engine::Service<FacebookLoginService>();
    if (facebook.IsLoggedIn()) facebook.LogOut();
}

// Covers Google and Facebook only; the other platforms have no sign-out call here.
void SignOut() {
    GoogleSignOut();
    FacebookSignOut();
}

void SignInEditor(const SignHandler& handler, EnumSocialPlatform platform) {
    // Padding to 16 digits keeps the length fixed: a hash of 0xab is written as
    // "00000000000000ab". The platform is part of the id as well, so one device has a separate id
    // for each platform.
    const std::string hash = fmt::format("{:016x}", Fnv1a(platform::Platform::Current().DeviceId()));
    Report(handler, base::Format("E_{0}_{1}", platform, hash), platform);
}

}  // namespace VelmoraPlatformAuth

void InternalVelmoraFacebookSign::SignIn(SignHandler handler, platform::LoginTracking loginTracking,
                                         const Permissions& permissions) {
    StartGuarded(handler, [&] {
        auto& facebook = Engine::Service<FacebookLoginService>();
        const std::string nonce = NewNonce();
        const auto report = [handler, nonce, &facebook](const FacebookLoginService::Answer& answer) {
            if (!answer.AccessToken.empty()) return Report(handler, answer.UserId, Facebook);
            // Without an access token, the authentication token is accepted only when it carries
            // the nonce made for this very call, so the answer to another login is reported as a
            // failure. The user id then comes from the current profile, not from the answer.
            const bool isOurs = !answer.AuthenticationToken.empty() && answer.Nonce == nonce;
            Report(handler, isOurs ? facebook.CurrentProfileUserId().value_or("") : "", Facebook);
        };
        facebook.LogInWithTracking(loginTracking, WithPublicProfile(permissions), nonce, report);
    });
}

void InternalGameCenter::SignIn(SignHandler handler) {
    const auto request = [&] {
        Engine::Service<platform::GameCenterService>().RequestId(
            [handler](const std::string& id) { Report(handler, id, GameCenter); });
    };
    // An exception here is logged as a warning, where the other sign-ins log an error.
    StartGuarded(handler, request, base::LogLevel::Warning);
}

std::string InternalAuthUtil::GenerateRandomString(size_t length) {
    constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // The set has 64 characters, with no upper-case W, so each one stands for exactly four byte
    // values: 0, 64, 128 and 192 all give '0'. With a 65th character the remainder would favour
    // the first ones.
    static_assert(256 % kCharacters.size() == 0, "Every character must be equally likely.");
    std::string text;
    for (const std::uint8_t byte : base::SecureRandomBytes(length)) text += kCharacters[byte % kCharacters.size()];
    return text;
}

std::string InternalAuthUtil::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return base::ToHex(base::Sha256(base::AsBytes(rawNonce)));
}

}  // namespace backend
