/*
 * Declares the messages and the client for an account's characters. Requests hold their texts as
 * optionals, while answers hold plain values except where the server may leave one out. A usual
 * path is to check a nickname, create the character, and then use the returned PlayerId, together
 * with its ServerId, to patch or delete it.
 */
#pragma once

#include "api/api_client.h"

/// The characters of an account, one or more on each of the game's servers.
namespace api {

// Also the body of the nickname check, so a field added for creation is sent there too.
struct PlayerCreateRequest : backend::RequestBase {
    int ServerId = 0;
    std::optional<std::string> Nickname;

    void Fields(base::FieldList& fields);
};

struct PlayerCreateResponse : backend::ResponseBase {
    std::string PlayerId;

    void Fields(base::FieldList& fields);
};

using PlayerCheckNicknameRequest = PlayerCreateRequest;

struct PlayerCheckNicknameResponse : backend::ResponseBase {
    // True is no reservation: another player can take the name before CreateAsync, which then
    // answers 409.
    bool IsAvailable = false;

    void Fields(base::FieldList& fields);
};

struct PlayerPatchRequest : backend::RequestBase {
    std::optional<std::string> PlayerId;
    // Must be the server to which the character belongs; another one answers 400.
    int ServerId = 0;
    std::optional<std::string> Nickname;

    void Fields(base::FieldList& fields);
};

struct PlayerInfo : backend::MessageBase {
    std::string PlayerId;
    std::optional<std::string> Nickname;
    int ServerId = 0;

    void Fields(base::FieldList& fields);
};

struct PlayerGetResponse : backend::ResponseBase {
    PlayerInfo Item;

    void Fields(base::FieldList& fields);
};

struct PlayerListRequest : backend::RequestBase {
    // A Page or Limit outside the server's range answers 400.
    int Page = 0;
    int Limit = 0;

    void Fields(base::FieldList& fields);
};

struct PaginationMeta : backend::MessageBase {
    int TotalPage = 0;
    int CurrentPage = 0;
    int TotalCount = 0;
    int CurrentCount = 0;

    void Fields(base::FieldList& fields);
};

struct PlayerListResponse : backend::ResponseBase {
    PaginationMeta Meta;
    std::vector<PlayerInfo> ItemList;

    void Fields(base::FieldList& fields);
};

struct GetLastSelectedResponse : backend::ResponseBase {
    // Empty when the answer has no item, so test it before reading.
    std::optional<PlayerInfo> Item;

    void Fields(base::FieldList& fields);
};

struct PlayerDeleteRequest : backend::RequestBase {
    std::optional<std::string> PlayerId;
    int ServerId = 0;

    void Fields(base::FieldList& fields);
};

class PlayerClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<PlayerCreateResponse> CreateAsync(PlayerCreateRequest& body, CancellationToken token = {}) const;
    Reply<PlayerCheckNicknameResponse> CheckNicknameAsync(PlayerCheckNicknameRequest& body,
                                                          CancellationToken token = {}) const;
    Reply<> PatchAsync(PlayerPatchRequest& body, CancellationToken token = {}) const;
    Reply<PlayerGetResponse> GetAsync(std::string_view playerId, CancellationToken token = {}) const;
    Reply<PlayerListResponse> ListAsync(PlayerListRequest& request, CancellationToken token = {}) const;
    Reply<GetLastSelectedResponse> GetLastSelectedAsync(CancellationToken token = {}) const;
    Reply<> DeleteAsync(PlayerDeleteRequest& body, CancellationToken token = {}) const;
};

}  // namespace api
