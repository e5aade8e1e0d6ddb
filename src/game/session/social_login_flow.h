// Signing in with the platform's games account, and the steps that the player goes through to link the game's account
// to it, to switch to the account that it already belongs to, or to log out.
#pragma once

#include <string>

#include "engine/async/task.h"

namespace api {
enum class AuthPlatform;
}

namespace game::SocialLoginFlow {

/// After Switched the game restarts.
enum class eResult { Linked, Switched, Canceled, Fail };

inline constexpr int GPGS_AUTO_SIGNIN_TIMEOUT_MS = 10'000;
inline constexpr int GPGS_MANUAL_SIGNIN_TIMEOUT_MS = 60'000;

api::AuthPlatform GetCurrentPlatform();
constexpr bool IsCurrentPlatformSupported() {
    return true;
}
bool IsGuest();

engine::Task<eResult> LoginWithCurrentPlatformAsync();
/// Saves, forgets the identity and restarts. It returns before any of that.
void Logout();

/// The player's id on the platform, or nothing. Only an interactive sign-in may show the platform's dialog.
engine::Task<std::string> SignInAsync(api::AuthPlatform platform, bool interactive);
engine::Task<bool> ShowSwitchConfirmAsync();
engine::Task<bool> ShowFlushFailConfirmAsync();

}  // namespace game::SocialLoginFlow
