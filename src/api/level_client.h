#pragma once

#include "api/api_client.h"

/// Stage definitions from the server: first the ids of a range, then the levels of which the client holds an older
/// revision.
namespace api {

struct LevelIdListRequest : backend::RequestBase {
    std::optional<std::string> Group;
    std::optional<std::string> Id;  ///< The first level of the range.
    int Limit = 0;                  ///< At most 50.

    void Fields(base::FieldList& fields);
};

struct LevelIdListResponse : backend::ResponseBase {
    std::vector<std::string> Ids;

    void Fields(base::FieldList& fields);
};

struct HavingLevelDto : backend::MessageBase {
    std::optional<std::string> Id;
    int PatchCount = 0;  ///< The revision that the client holds.

    void Fields(base::FieldList& fields);
};

struct LevelSnapshotRequest : backend::RequestBase {
    std::optional<std::string> Group;
    std::vector<HavingLevelDto> HavingLevels;

    void Fields(base::FieldList& fields);
};

struct LevelSnapshotResponse : backend::MessageBase {
    std::string Id;
    int Level = 0;
    int PatchCount = 0;
    std::string Data;  ///< The stage as JSON text.

    void Fields(base::FieldList& fields);
};

struct LevelSnapshotListResponse : backend::ResponseBase {
    std::vector<LevelSnapshotResponse> Levels;

    void Fields(base::FieldList& fields);
};

class LevelClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<LevelSnapshotListResponse> ListSnapshotAsync(LevelSnapshotRequest& body, CancellationToken token = {}) const;
    Reply<LevelIdListResponse> ListIdWithIndexAsync(LevelIdListRequest& request, CancellationToken token = {}) const;
};

}  // namespace api
