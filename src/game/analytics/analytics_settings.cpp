/*
 * Loads the analytics settings from the "analytics" section of the platform settings, using Fields
 * to tie each key to a member; a key must match its spelling in that section.
 */
#include "game/analytics/analytics_settings.h"

#include "base/record.h"
#include "platform/platform.h"

namespace game {

AnalyticsSettings AnalyticsSettings::Read() {
    return platform::Platform::Current().Settings().Section<AnalyticsSettings>("analytics");
}

void AnalyticsSettings::Fields(base::FieldList& fields) {
    fields("appName", AppName);
    fields("propertyAppId", PropertyAppId);
    fields("propertyReceiverUrl", PropertyReceiverUrl);
    fields("attributionDevKey", AttributionDevKey);
    fields("attributionAppleAppId", AttributionAppleAppId);
    fields("reporterBaseUrl", ReporterBaseUrl);
    fields("reporterSalt", ReporterSalt);
}

}  // namespace game
