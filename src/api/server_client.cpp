/*
 * Asks the backend for the list of servers and joins a player to one of them. Both calls pair a
 * constant `Operation`, which holds the method and path, with their arguments and hand them to
 * `Call`; the list call also names the record its answer is read into. A user's entry in that list
 * has the same "serverId" and "playerId" members as a join request.
 */
#include "api/server_client.h"

#include "api/api_call.h"

namespace api {
namespace {

// Lives at namespace scope because `Call` gets its address, so the pointer stays valid while a
// reply is pending. The 400 entry covers two cases in one text: a server that cannot be joined now
// and a deleted player.
const Operation kJoin{
    .Method = "POST",
    .Path = "api/server/join",
    .Errors = {{400, "SERVER_NOT_JOINABLE — 현재 입장 불가 서버 / PLAYER_ALREADY_DELETED — 삭제된 플레이어"},
               {401, "SESSION_ID_MISSING — 세션 ID 누락"},
               {404, "서버 또는 플레이어를 찾을 수 없음"}},
};

const Operation kList{.Method = "GET", .Path = "api/server/list"};

}  // namespace

using enum base::Presence;

void ServerJoinRequest::Fields(base::FieldList& fields) {
    fields("serverId", ServerId, Required);
    fields("playerId", PlayerId, Required);
    fields.Extensions(AdditionalProperties);
}

void ServerData::Fields(base::FieldList& fields) {
    fields("serverId", ServerId, Required);
    fields("name", Name, Optional);
    fields("isJoinable", IsJoinable, Required);
    fields.Extensions(AdditionalProperties);
}

void UserServerData::Fields(base::FieldList& fields) {
    fields("serverId", ServerId, Required);
    fields("playerId", PlayerId, Required);
    fields.Extensions(AdditionalProperties);
}

void ServerListResponse::Fields(base::FieldList& fields) {
    fields("serverList", ServerList, Required);
    fields("userServerList", UserServerList, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<> ServerClient::JoinAsync(ServerJoinRequest& body, CancellationToken token) const {
    return Call(&kJoin, Arguments::Body(body), token);
}

Reply<ServerListResponse> ServerClient::ListAsync(CancellationToken token) const {
    return Call<ServerListResponse>(&kList, Arguments(), token);
}

}  // namespace api
