#pragma once

#include "api/api_client.h"

/// Liking the player of a leaderboard entry.
namespace api {

struct DriftmarkLikeRequest : backend::RequestBase {
    std::optional<std::string> TargetPlayerId;

    void Fields(base::FieldList& fields);
};

struct DriftmarkLikeResponse : backend::ResponseBase {
    std::int64_t LikeCount = 0;  ///< After this like.

    void Fields(base::FieldList& fields);
};

class Driftmark_LikeClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<DriftmarkLikeResponse> LikeAsync(DriftmarkLikeRequest& body, CancellationToken token = {}) const;
};

}  // namespace api
