// The accounts that a build reports under: the section "analytics" of settings.json.
#pragma once

#include <string>

namespace base {
class FieldList;
}

namespace game {

struct AnalyticsSettings {
    static AnalyticsSettings Read();

    void Fields(base::FieldList& fields);

    /// The name that every event carries.
    std::string AppName;
    std::string PropertyAppId;
    std::string PropertyReceiverUrl;
    std::string AttributionDevKey;
    std::string AttributionAppleAppId;
    /// Of the in-house reporter's service. Empty: the reporter posts nothing.
    std::string ReporterBaseUrl;
    std::string ReporterSalt;
};

}  // namespace game
