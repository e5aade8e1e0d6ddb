/*
 * Sends scores to a leaderboard and reads it back, one player or one page at a time. Each client
 * method pairs a constant Operation, which holds the HTTP method, path and documented refusals,
 * with the caller's request and hands both to Call. The Fields methods tie the members to their
 * wire names, so a key renamed here changes what is sent or expected.
 */
#include "api/leaderboard_client.h"

#include "api/api_call.h"

namespace api {
namespace {

// Both reads share this refusal: such a board has to be read through the ranking API made for the
// game.
constexpr std::string_view kReadRestricted = "PLAYER_RANK_READ_RESTRICTED — 게임 전용 랭킹 API 사용 필요";

const Operation kSetPlayer{
    .Method = "POST",
    .Path = "api/leaderboard/set",
    .Errors = {{403, "PLAYER_RANK_READONLY — 읽기 전용 리더보드(정산 완료 등)"}},
};

// The 404 means that the player has no score on the board, not that the board is unknown, since a
// rank id is created when it is accessed.
const Operation kGetPlayer{
    .Method = "GET",
    .Path = "api/leaderboard/player",
    .Errors = {{403, kReadRestricted},
               {404, "플레이어가 해당 리더보드에 점수 기록이 없음 (playerRankId는 접근 시 자동 생성됨)"}},
};

const Operation kListPlayer{
    .Method = "GET",
    .Path = "api/leaderboard/list",
    .Errors = {{403, kReadRestricted}},
};

}  // namespace

using enum base::Presence;

void LeaderboardSetRequest::Fields(base::FieldList& fields) {
    fields("playerRankId", PlayerRankId, Required);
    fields("score", Score, Required);
    fields("playerProfile", PlayerProfile, Optional);
    fields.Extensions(AdditionalProperties);
}

void LeaderboardGetRequest::Fields(base::FieldList& fields) {
    fields("playerRankId", PlayerRankId, Required);
    fields.Extensions(AdditionalProperties);
}

void LeaderboardListRequest::Fields(base::FieldList& fields) {
    fields("playerRankId", PlayerRankId, Required);
    fields("cursor", Cursor, Optional);
    // Limit is a plain int and has no null state, unlike the optional Cursor.
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void LeaderboardEntryResponse::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    fields("playerRankId", PlayerRankId, Required);
    fields("score", Score, Required);
    fields("rank", Rank, Required);
    fields("playerProfile", PlayerProfile, Required);
    fields("nickname", Nickname, Required);
    fields("likeCount", LikeCount, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<> LeaderboardClient::SetPlayerAsync(LeaderboardSetRequest& body, CancellationToken token) const {
    return Call(&kSetPlayer, Arguments::Body(body), token);
}

Reply<LeaderboardEntryResponse> LeaderboardClient::GetPlayerAsync(LeaderboardGetRequest& request,
                                                                  CancellationToken token) const {
    return Call<LeaderboardEntryResponse>(&kGetPlayer, Arguments::Query(request), token);
}

Reply<LeaderboardListResponse> LeaderboardClient::ListPlayerAsync(LeaderboardListRequest& request,
                                                                  CancellationToken token) const {
    return Call<LeaderboardListResponse>(&kListPlayer, Arguments::Query(request), token);
}

}  // namespace api
