#include "backend/signin/platform_auth_asset.h"

#include "platform/platform.h"

namespace backend {
namespace {

bool AllOrNone(const auto&... values) {
    return (values.empty() && ...) || (!values.empty() && ...);
}

}  // namespace

PlatformAuthAsset PlatformAuthAsset::Load() {
    return platform::Platform::Current().Settings().Section<PlatformAuthAsset>("signIn");
}

bool PlatformAuthAsset::IsValidGoogleIos() const {
    return AllOrNone(GoogleIOS.ClientId, GoogleIOS.UrlScheme);
}

bool PlatformAuthAsset::IsValidAppleAndroid() const {
    return AllOrNone(AppleAndroid.ClientId, AppleAndroid.RedirectUri, AppleAndroid.DeepLinkScheme,
                     AppleAndroid.DeepLinkHost);
}

std::string BuildInfo::GetVersionCode() {
    return platform::Platform::Current().Settings()["app"]["versionCode"].ToString();
}

}  // namespace backend
