/*
 * Stores and loads the player's save by category. SetAsync sends a map of categories to texts as
 * one body, GetAsync names one category in the path, and ListAsync passes the wanted names under
 * the key categories. All three go through Call with a constant Operation.
 */
#include "api/player_data_client.h"

#include "api/api_call.h"

namespace api {
namespace {

// One call takes up to 50 categories with keys of up to 100 characters, and an empty map is
// refused. A text is a single JSON object or base64 of gzip data; the server does not check what
// the gzip data contains, so a broken payload can be stored without an error.
const Operation kSet{
    .Method = "POST",
    .Path = "api/player-data/set",
    .Errors = {{400,
                "카테고리 수 초과(50) / 키 길이 초과(100자) / 빈 맵 / base64 가 깨짐 / gzip 매직 불일치 / gzip 최소 "
                "길이 미달 / 평문이 단일 JSON object 가 아님 (gzip 내용은 검증하지 않는다)"},
               {413, "요청 본문 1MB 초과 (REQUEST_BODY_TOO_LARGE)"}},
};

// A category without stored data answers 404, so a caller has to expect that for a category not
// yet saved.
const Operation kGet{
    .Method = "GET",
    .Path = "api/player-data/",
    .Errors = {{404, "해당 category의 플레이어 데이터 없음"}},
};

const Operation kList{.Method = "GET", .Path = "api/player-data/list"};

}  // namespace

using enum base::Presence;

void PlayerDataSetRequest::Fields(base::FieldList& fields) {
    fields("playerDatas", PlayerDatas, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerDataBase::Fields(base::FieldList& fields) {
    fields("category", Category, Required);
    fields("data", Data, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerDataListResponse::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    fields("itemList", ItemList, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerDataGetResponse::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    fields("item", Item, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<> PlayerDataClient::SetAsync(PlayerDataSetRequest& body, CancellationToken token) const {
    return Call(&kSet, Arguments::Body(body), token);
}

Reply<PlayerDataGetResponse> PlayerDataClient::GetAsync(std::string_view category, CancellationToken token) const {
    return Call<PlayerDataGetResponse>(&kGet, Arguments::Segment(category), token);
}

Reply<PlayerDataListResponse> PlayerDataClient::ListAsync(const std::vector<std::string>& categories,
                                                          CancellationToken token) const {
    return Call<PlayerDataListResponse>(&kList, Arguments::Values("categories", categories), token);
}

}  // namespace api
