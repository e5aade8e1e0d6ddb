#pragma once

#include "base/enum.h"
#include "engine/async/task.h"
#include "platform/sign_in/sign_in_services.h"

namespace backend {

QS_ENUM(EnumSignResult, SUCCESS, FAIL, FAIL_NOT_FOUND_BROWSER);
QS_ENUM(EnumSocialPlatform, None, Google, Apple, Facebook, GooglePlayGames, GameCenter);

struct PlatformUserInfo {
    std::string UserId;
    EnumSocialPlatform SocialPlatform = EnumSocialPlatform::None;
};

/// There is a user exactly when the result is SUCCESS.
using SignHandler = std::function<void(EnumSignResult, const std::optional<PlatformUserInfo>&)>;

/// One call for each sign-in platform. None throws: a failure reaches the handler, and the awaitable form of each call
/// gives the user's id, or an empty text.
namespace VelmoraPlatformAuth {

using Permissions = std::vector<std::string>;

void GoogleSignIn(SignHandler handler);
void GooglePlayGamesSignIn(SignHandler handler);
void GameCenterSignIn(SignHandler handler);
void AppleSignin(SignHandler handler);
void FacebookSignin(SignHandler handler, const Permissions& permissions = {});
/// The preference is ignored.
void FacebookSigninWithTracking(SignHandler handler, platform::LoginTracking loginTracking,
                                const Permissions& permissions = {});

engine::Task<std::string> GoogleSigninAsync();
engine::Task<std::string> GooglePlayGamesSigninAsync();
engine::Task<std::string> GameCenterSigninAsync();
engine::Task<std::string> AppleSigninAsync();
engine::Task<std::string> FacebookSigninAsync(const Permissions& permissions = {});
engine::Task<std::string> FacebookSigninWithTrackingAsync(platform::LoginTracking loginTracking,
                                                          const Permissions& permissions = {});
engine::Task<std::string> SignInAsUserIdAsync(const std::function<void(SignHandler)>& signInInvoker);

void GoogleSignOut();
void FacebookSignOut();
void SignOut();

/// A pretended sign-in for development, which always gives this device the same id.
void SignInEditor(const SignHandler& handler, EnumSocialPlatform platform);

}  // namespace VelmoraPlatformAuth

namespace InternalVelmoraFacebookSign {
/// The limited login of iOS, which gives no access token when the player declines tracking.
void SignIn(SignHandler handler, platform::LoginTracking loginTracking,
            const VelmoraPlatformAuth::Permissions& permissions);
}  // namespace InternalVelmoraFacebookSign

namespace InternalGameCenter {
/// What `GameCenterSignIn` is in an iOS build.
void SignIn(SignHandler handler);
}  // namespace InternalGameCenter

namespace InternalAuthUtil {
std::string GenerateRandomString(size_t length);
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
}  // namespace InternalAuthUtil

}  // namespace backend
