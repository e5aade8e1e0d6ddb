#pragma once

#include "api/api_client.h"

/// The player's save on the server: one text for each named category.
namespace api {

/// Categories that are not named keep what they hold.
struct PlayerDataSetRequest : backend::RequestBase {
    base::OrderedMap<std::string, std::string> PlayerDatas;

    void Fields(base::FieldList& fields);
};

struct PlayerDataBase : backend::MessageBase {
    std::string Category;
    std::string Data;

    void Fields(base::FieldList& fields);
};

struct PlayerDataListResponse : backend::ResponseBase {
    std::string PlayerId;
    std::vector<PlayerDataBase> ItemList;

    void Fields(base::FieldList& fields);
};

struct PlayerDataGetResponse : backend::ResponseBase {
    std::string PlayerId;
    PlayerDataBase Item;

    void Fields(base::FieldList& fields);
};

class PlayerDataClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<> SetAsync(PlayerDataSetRequest& body, CancellationToken token = {}) const;
    Reply<PlayerDataGetResponse> GetAsync(std::string_view category, CancellationToken token = {}) const;
    Reply<PlayerDataListResponse> ListAsync(const std::vector<std::string>& categories,
                                            CancellationToken token = {}) const;
};

}  // namespace api
