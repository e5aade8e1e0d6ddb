/*
 * Creates, renames, lists and deletes the characters of an account. Each client method picks one
 * of the constant Operations, wraps its argument, if it has one, as a body, a query or a path
 * segment, and lets Call do the exchange. The Operations live as long as the program, so the
 * pointers passed to Call stay valid while a reply is pending. The Fields methods bind members to
 * wire names and state how strictly each is expected.
 */
#include "api/player_client.h"

#include "api/api_call.h"

namespace api {
namespace {

constexpr std::string_view kInvalidInput = "입력 값 검증 실패";
constexpr std::string_view kNicknameConflict = "NICKNAME_CONFLICT — 닉네임 중복";
constexpr std::string_view kPlayerNotFound = "USER_NOT_FOUND — 플레이어를 찾을 수 없음";

// Creation answers 201, so SuccessStatus is set here; the other operations keep the default.
// Designated initializers must follow the member order of Operation, which puts SuccessStatus
// before Errors.
const Operation kCreate{
    .Method = "POST",
    .Path = "api/player/create",
    .SuccessStatus = 201,
    .Errors = {{400, kInvalidInput}, {409, kNicknameConflict}},
};

// A taken nickname is not among the errors here: it comes back as isAvailable false, while create
// and patch answer 409.
const Operation kCheckNickname{
    .Method = "POST",
    .Path = "api/player/check-nickname",
    .Errors = {{400, kInvalidInput}},
};

// A 400 has four causes: another owner, an unchanged nickname, a deleted character or a server id
// that does not match. Sending the current nickname again is therefore refused, not ignored.
const Operation kPatch{
    .Method = "PATCH",
    .Path = "api/player/patch",
    .Errors = {{400, "소유자 불일치 / 닉네임 미변경 / 삭제된 플레이어 / 서버 ID 불일치"},
               {404, kPlayerNotFound},
               {409, kNicknameConflict}},
};

// The path ends in a slash because the player id follows as its last segment: id 42 gives
// api/player/42.
const Operation kGet{
    .Method = "GET",
    .Path = "api/player/",
    .Errors = {{400, "본인 소유가 아닌 playerId 조회 시"}, {404, kPlayerNotFound}},
};

const Operation kList{
    .Method = "GET",
    .Path = "api/player/list",
    .Errors = {{400, "입력 값 검증 실패 (page/limit 범위 오류 등)"}},
};

const Operation kGetLastSelected{.Method = "GET", .Path = "api/player/last-selected"};

// An account has to keep one character, so deleting the last one answers 400. A second delete of
// the same character is also refused with 400, not accepted silently.
const Operation kDelete{
    .Method = "DELETE",
    .Path = "api/player/delete",
    .Errors = {{400,
                "PLAYER_ALREADY_DELETED — 이미 삭제된 플레이어 / 계정 마지막 플레이어 삭제 불가 / 소유자 불일치 / 서버 "
                "ID 불일치"},
               {404, kPlayerNotFound}},
};

}  // namespace

using enum base::Presence;

void PlayerCreateRequest::Fields(base::FieldList& fields) {
    fields("serverId", ServerId, Required);
    fields("nickname", Nickname, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerCreateResponse::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerCheckNicknameResponse::Fields(base::FieldList& fields) {
    fields("isAvailable", IsAvailable, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerPatchRequest::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    fields("serverId", ServerId, Required);
    // Nickname may be left out of a patch, whereas the two ids that identify the character may
    // not.
    fields("nickname", Nickname, Optional);
    fields.Extensions(AdditionalProperties);
}

void PlayerInfo::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    fields("nickname", Nickname, Optional);
    fields("serverId", ServerId, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerGetResponse::Fields(base::FieldList& fields) {
    fields("item", Item, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerListRequest::Fields(base::FieldList& fields) {
    fields("page", Page, OptionalNonNull);
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void PaginationMeta::Fields(base::FieldList& fields) {
    fields("totalPage", TotalPage, Required);
    fields("currentPage", CurrentPage, Required);
    fields("totalCount", TotalCount, Required);
    fields("currentCount", CurrentCount, Required);
    fields.Extensions(AdditionalProperties);
}

void PlayerListResponse::Fields(base::FieldList& fields) {
    fields("meta", Meta, Required);
    fields("itemList", ItemList, Required);
    fields.Extensions(AdditionalProperties);
}

void GetLastSelectedResponse::Fields(base::FieldList& fields) {
    fields("item", Item, Optional);
    fields.Extensions(AdditionalProperties);
}

void PlayerDeleteRequest::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    fields("serverId", ServerId, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<PlayerCreateResponse> PlayerClient::CreateAsync(PlayerCreateRequest& body, CancellationToken token) const {
    return Call<PlayerCreateResponse>(&kCreate, Arguments::Body(body), token);
}

// Takes the same request type as CreateAsync, so one filled object can be checked first and then
// sent to create.
Reply<PlayerCheckNicknameResponse> PlayerClient::CheckNicknameAsync(PlayerCheckNicknameRequest& body,
                                                                    CancellationToken token) const {
    return Call<PlayerCheckNicknameResponse>(&kCheckNickname, Arguments::Body(body), token);
}

Reply<> PlayerClient::PatchAsync(PlayerPatchRequest& body, CancellationToken token) const {
    return Call(&kPatch, Arguments::Body(body), token);
}

Reply<PlayerGetResponse> PlayerClient::GetAsync(std::string_view playerId, CancellationToken token) const {
    return Call<PlayerGetResponse>(&kGet, Arguments::Segment(playerId), token);
}

Reply<PlayerListResponse> PlayerClient::ListAsync(PlayerListRequest& request, CancellationToken token) const {
    return Call<PlayerListResponse>(&kList, Arguments::Query(request), token);
}

Reply<GetLastSelectedResponse> PlayerClient::GetLastSelectedAsync(CancellationToken token) const {
    return Call<GetLastSelectedResponse>(&kGetLastSelected, Arguments(), token);
}

Reply<> PlayerClient::DeleteAsync(PlayerDeleteRequest& body, CancellationToken token) const {
    return Call(&kDelete, Arguments::Body(body), token);
}

}  // namespace api
