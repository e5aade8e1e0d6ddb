/*
 * Declares the calls that list the game's worlds and join one of them, with their messages. A list
 * reply carries two vectors, the worlds and the account's players on them, whose entries share the
 * `ServerId` that a join request then names.
 */
#pragma once

#include "api/api_client.h"

/// The game's worlds, on which an account can hold players.
namespace api {

struct ServerJoinRequest : backend::RequestBase {
    int ServerId = 0;
    // Unset until the caller fills it, so a join can go out without naming a player.
    std::optional<std::string> PlayerId;

    void Fields(base::FieldList& fields);
};

struct ServerData : backend::MessageBase {
    int ServerId = 0;
    std::optional<std::string> Name;
    bool IsJoinable = false;

    void Fields(base::FieldList& fields);
};

struct UserServerData : backend::MessageBase {
    int ServerId = 0;
    std::string PlayerId;

    void Fields(base::FieldList& fields);
};

struct ServerListResponse : backend::ResponseBase {
    std::vector<ServerData> ServerList;
    std::vector<UserServerData> UserServerList;

    void Fields(base::FieldList& fields);
};

class ServerClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<> JoinAsync(ServerJoinRequest& body, CancellationToken token = {}) const;
    Reply<ServerListResponse> ListAsync(CancellationToken token = {}) const;
};

}  // namespace api
