#include "backend/http/net_client_config.h"

#include "base/strings.h"
#include "platform/platform.h"

namespace backend {

BackendSettings BackendSettings::Current() {
    return platform::Platform::Current().Settings().Section<BackendSettings>("backend");
}

void BackendSettings::Fields(base::FieldList& fields) {
    fields("baseUrl", BaseUrl, base::Presence::Required);
    fields("hmacLabel", LegacyHmacLabel, base::Presence::Required);
    fields("aesLabel", LegacyAesLabel, base::Presence::Required);
}

bool NetClientConfig::IsValid() const {
    const bool isComplete = !base::IsBlank(BaseUrl) && !base::IsBlank(Version) && !base::IsBlank(BundleName);
    return isComplete && TimeoutSeconds >= 1 && TimeoutSeconds <= MaxTimeoutSeconds;
}

}  // namespace backend
