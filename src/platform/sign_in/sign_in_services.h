#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"

/// The sign-in services of the phones, as a desktop offers them. None contacts anyone: a manual games sign-in gives a
/// local player id, and every other sign-in fails at once. Reach one with `Engine::Service<T>()`; a port provides its
/// own.
namespace platform {

QS_ENUM(SignInStatus, Success, InternalError, Canceled);

/// The games account that the player can link to the game's own.
class PlayGamesService {
public:
    using Callback = std::function<void(SignInStatus)>;

    virtual ~PlayGamesService() = default;

    /// The sign-in without a dialog.
    virtual void Authenticate(Callback callback);
    virtual void ManuallyAuthenticate(Callback callback);
    /// Empty until a sign-in has succeeded.
    virtual std::string GetUserId() const { return _userId; }

    bool DebugLogEnabled = false;
    /// The id that a manual sign-in gives. When empty, it is made from the device's id.
    std::string LocalPlayerId;

private:
    std::string _userId;
};

class GoogleSignInService {
public:
    struct Configuration {
        std::string WebClientId;
        bool RequestIdToken = false;
        bool RequestEmail = false;
    };
    struct Answer {
        std::optional<std::string> UserId;
        std::string ErrorStatus;
    };

    virtual ~GoogleSignInService() = default;

    virtual void SignIn(std::function<void(const Answer&)> callback) { callback({std::nullopt, "ApiNotConnected"}); }
    virtual void SignOut() {}

    std::optional<Configuration> CurrentConfiguration;
};

class AppleSignInService {
public:
    virtual ~AppleSignInService() = default;

    virtual bool IsNativeSupported() const { return false; }
    /// Answers with the credential's user identifier.
    virtual void LoginWithAppleId(const std::string& /*nonce*/,
                                  std::function<void(std::optional<std::string>)> callback) {
        callback(std::nullopt);
    }
    /// Answers with the JSON of the web login, with the name of an error, or with nothing.
    virtual void LoginInBrowser(const std::string& /*clientId*/, const std::string& /*redirectUri*/,
                                std::function<void(const std::string&)> callback) {
        callback("");
    }
};

enum class LoginTracking { Enabled, Limited };

class FacebookLoginService {
public:
    struct Answer {
        std::string AccessToken;
        std::string UserId;
        std::string AuthenticationToken;  ///< All that a limited login gives, together with its nonce.
        std::string Nonce;
    };
    using Callback = std::function<void(const Answer&)>;

    virtual ~FacebookLoginService() = default;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, Callback callback) {
        callback({});
    }
    virtual void LogInWithTracking(LoginTracking, const std::vector<std::string>& /*permissions*/,
                                   const std::string& /*nonce*/, Callback callback) {
        callback({});
    }
    virtual std::optional<std::string> CurrentProfileUserId() const { return std::nullopt; }
    virtual bool IsLoggedIn() const { return false; }
    virtual void LogOut() {}
};

class GameCenterService {
public:
    virtual ~GameCenterService() = default;

    /// Answers with the player's id, or with nothing.
    virtual void RequestId(std::function<void(const std::string&)> callback) { callback(""); }
};

}  // namespace platform
