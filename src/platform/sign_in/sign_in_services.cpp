#include "platform/sign_in/sign_in_services.h"

#include "base/crypto.h"
#include "base/strings.h"
#include "platform/platform.h"

namespace platform {
namespace {

/// Hashed, because the device's id is also the key to its guest account.
std::string PlayerIdOfThisDevice() {
    constexpr size_t kDigits = 16;
    return "local-" + base::ToHex(base::Sha256(base::AsBytes(Platform::Current().DeviceId()))).substr(0, kDigits);
}

}  // namespace

void PlayGamesService::Authenticate(Callback callback) {
    callback(SignInStatus::Canceled);
}

void PlayGamesService::ManuallyAuthenticate(Callback callback) {
    _userId = LocalPlayerId.empty() ? PlayerIdOfThisDevice() : LocalPlayerId;
    callback(SignInStatus::Success);
}

}  // namespace platform
