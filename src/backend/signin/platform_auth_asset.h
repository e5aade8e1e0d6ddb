#pragma once

#include <string>

#include "base/record.h"

namespace backend {

/// The section "signIn" of the settings. Only the Google web client id and Apple's client id and redirect address are
/// read at run time; the rest is for the builds of the phones.
struct PlatformAuthAsset {
    struct {
        std::string WebClientId;
        QS_FIELDS(WebClientId)
    } GoogleCommon;
    struct {
        std::string ClientId;
        std::string UrlScheme;
        QS_FIELDS(ClientId, UrlScheme)
    } GoogleIOS;
    struct {
        std::string ClientId;
        std::string RedirectUri;
        std::string DeepLinkScheme;
        std::string DeepLinkHost;
        QS_FIELDS(ClientId, RedirectUri, DeepLinkScheme, DeepLinkHost)
    } AppleAndroid;
    struct {
        std::string AppId;
        std::string Version = "2.1.0";
        QS_FIELDS(AppId)
    } GooglePlayGames;
    struct {
        bool Enable = false;
        QS_FIELDS(Enable)
    } AppleGameCenter;
    struct {
        std::string VerifyUrl;
        QS_FIELDS(VerifyUrl)
    } FacebookCommon;

    static PlatformAuthAsset Load();

    /// A part is valid when all of its values are set, or none.
    bool IsValidGoogleIos() const;
    bool IsValidAppleAndroid() const;
    bool IsValid() const { return IsValidGoogleIos() && IsValidAppleAndroid(); }

    QS_FIELDS(GoogleCommon, GoogleIOS, AppleAndroid, GooglePlayGames, AppleGameCenter, FacebookCommon)
};

namespace BuildInfo {
/// The installed app's build number: "versionCode" of the settings' section "app".
std::string GetVersionCode();
}  // namespace BuildInfo

}  // namespace backend
