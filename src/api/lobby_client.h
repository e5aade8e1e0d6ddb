#pragma once

#include "api/api_client.h"
#include "base/enum.h"

/// The version check with which every start begins: maintenance, app updates and the current versions of the content.
namespace api {

QS_ENUM(UpdateStatus, UNSPECIFIED, FORCE, OPTIONAL, NEEDLESS);
std::string_view WireName(UpdateStatus value);

/// The download requests send it too, so its texts are optionals, as in every request.
struct ExperimentAssignmentDto : backend::MessageBase {
    std::optional<std::string> Key;
    std::optional<std::string> Variant;
    int Version = 0;

    void Fields(base::FieldList& fields);
};

struct CheckVersionResponse : backend::ResponseBase {
    api::UpdateStatus UpdateStatus{};
    int SpecVersion = 0;  ///< Of the game data.
    int LanguageVersion = 0;
    int EtcSpecVersion = 0;
    int LevelDataVersion = 0;
    std::string InspectionVersion;
    std::string MaintenanceStartAt;
    std::string MaintenanceEndAt;
    std::string AltServerUrl;
    std::string VariantToken;
    std::vector<ExperimentAssignmentDto> Experiments;
    bool IsUnderMaintenance = false;

    void Fields(base::FieldList& fields);
};

class LobbyClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<CheckVersionResponse> CheckVersionAsync(CancellationToken token = {}) const;
};

}  // namespace api
