/*
 * Passes game events to the platform's install attribution service. Each helper ends in
 * MmpEventWithValues, which does the sending and swallows a failure, so callers get no sign of
 * one. Initialize has to run first: it hands over the keys and the user id, starts the sending,
 * and then reports the install.
 */
#include "game/analytics/mmp_manager.h"

#include "base/format.h"
#include "game/analytics/analytics_settings.h"
#include "platform/platform.h"
#include "platform/reporting/reporting_services.h"

namespace game {
namespace {

const platform::InstallAttribution& Attribution() {
    return engine::Engine::Service<platform::InstallAttribution>();
}

}  // namespace

void MmpManager::Initialize() {
    const AnalyticsSettings settings = AnalyticsSettings::Read();
    Attribution().Init(settings.AttributionDevKey, settings.AttributionAppleAppId);
    Attribution().SetCustomerUserId(platform::Platform::Current().DeviceId());
    Attribution().StartSending();
    MmpInstall();
}

void MmpManager::MmpAdView(std::string_view adUnitId, std::string_view adFormat, std::string_view networkName,
                           std::string_view placement, double revenue, std::string_view currency) {
    MmpEventWithValues("af_ad_view", base::Json::Object{{"af_ad_unit", adUnitId},
                                                        {"af_ad_type", adFormat},
                                                        {"af_ad_network", networkName},
                                                        {"af_ad_placement", placement},
                                                        {"af_revenue", base::ToString(revenue)},
                                                        {"af_currency", currency}});
}

void MmpManager::MmpEventWithValues(std::string_view eventName, base::Json values) {
    try {
        if (!eventName.empty()) Attribution().SendEvent(eventName, std::move(values));
    } catch (const std::exception&) {
        // Neither logged nor tried again.
    }
}

// A one-time event uses its name as the preference key, so the name must not clash with another
// preference. The mark is set before the send, so a send that fails still counts as done.
void MmpManager::MmpEvent(std::string_view eventName, bool sendOnlyOnce) {
    if (eventName.empty()) return;
    if (sendOnlyOnce) {
        if (platform::Prefs().HasKey(eventName)) return;
        platform::Prefs().SetInt(eventName, 1);
    }
    MmpEventWithValues(eventName, {});
}

}  // namespace game
