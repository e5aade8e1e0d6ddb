/*
 * Asks the server for maintenance, update and content versions in one call without arguments. The
 * Fields methods map the keys of the answer, and WireName gives the text for an update status.
 */
#include "api/lobby_client.h"

#include "api/api_call.h"

namespace api {
namespace {

const Operation kCheckVersion{.Method = "POST", .Path = "api/lobby/check-version"};

}  // namespace

using enum base::Presence;

// The texts carry no enumerators and are matched by position, so they must stay in the order of
// QS_ENUM: FORCE is second in both lists. A status inserted in one list alone would shift those
// after it.
std::string_view WireName(UpdateStatus value) {
    return WireNameAt(value, {"UNSPECIFIED", "FORCE", "OPTIONAL", "NEEDLESS"});
}

void ExperimentAssignmentDto::Fields(base::FieldList& fields) {
    // Key and Variant are optionals yet Required here, so a sender has to fill both.
    fields("key", Key, Required);
    fields("variant", Variant, Required);
    fields("version", Version, Required);
    fields.Extensions(AdditionalProperties);
}

void CheckVersionResponse::Fields(base::FieldList& fields) {
    fields("updateStatus", UpdateStatus, Required);
    fields("specVersion", SpecVersion, Required);
    fields("languageVersion", LanguageVersion, Required);
    fields("etcSpecVersion", EtcSpecVersion, Required);
    fields("levelDataVersion", LevelDataVersion, Required);
    fields("inspectionVersion", InspectionVersion, Required);
    fields("maintenanceStartAt", MaintenanceStartAt, Required);
    fields("maintenanceEndAt", MaintenanceEndAt, Required);
    fields("altServerUrl", AltServerUrl, Required);
    fields("variantToken", VariantToken, Required);
    fields("experiments", Experiments, Required);
    fields("isUnderMaintenance", IsUnderMaintenance, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<CheckVersionResponse> LobbyClient::CheckVersionAsync(CancellationToken token) const {
    return Call<CheckVersionResponse>(&kCheckVersion, Arguments(), token);
}

}  // namespace api
