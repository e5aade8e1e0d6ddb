#pragma once

#include "api/api_client.h"

/// Submitting a score and reading a board. A board is named by its "rank id".
namespace api {

struct LeaderboardSetRequest : backend::RequestBase {
    std::optional<std::string> PlayerRankId;
    float Score = 0;
    std::optional<std::string> PlayerProfile;  ///< JSON text, shown to whoever views the board.

    void Fields(base::FieldList& fields);
};

struct LeaderboardGetRequest : backend::RequestBase {
    std::optional<std::string> PlayerRankId;

    void Fields(base::FieldList& fields);
};

struct LeaderboardListRequest : backend::RequestBase {
    std::optional<std::string> PlayerRankId;
    std::optional<std::string> Cursor;
    int Limit = 0;

    void Fields(base::FieldList& fields);
};

struct LeaderboardEntryResponse : backend::ResponseBase {
    std::string PlayerId;
    std::string PlayerRankId;
    float Score = 0;
    int Rank = 0;  ///< 1 is the best.
    std::string PlayerProfile;
    std::string Nickname;
    std::int64_t LikeCount = 0;

    void Fields(base::FieldList& fields);
};

struct LeaderboardListResponse : CursorPage<LeaderboardEntryResponse> {};

class LeaderboardClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<> SetPlayerAsync(LeaderboardSetRequest& body, CancellationToken token = {}) const;
    Reply<LeaderboardEntryResponse> GetPlayerAsync(LeaderboardGetRequest& request, CancellationToken token = {}) const;
    Reply<LeaderboardListResponse> ListPlayerAsync(LeaderboardListRequest& request, CancellationToken token = {}) const;
};

}  // namespace api
