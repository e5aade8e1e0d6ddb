/*
 * Declares the calls of one mail area and the answers they bring back. `PostClient` takes its
 * request types from the records shared with the other area and adds what is particular here: the
 * shape of a reward and the answers to claiming. A list answer is a page of posts, and the id of
 * such a post goes into a `PostActionRequest` to claim or read it.
 */
#pragma once

#include "api/api_client.h"
#include "api/inventory_events.h"
#include "api/post_records.h"

/// The older mail area, in which the server grants the rewards. The game uses it only to mark a post as read.
namespace api {

struct PostRewardResponse : backend::MessageBase {
    std::int64_t ItemId = 0;
    std::int64_t Count = 0;
    JsonMap Metadata;

    void Fields(base::FieldList& fields);
};

using PostItemResponse = PostItem<PostRewardResponse>;

struct PostListResponse : CursorPage<PostItemResponse> {};

struct PostRewardClaimResponse : backend::ResponseBase {
    InventoryEventResponse InventoryEvent;

    void Fields(base::FieldList& fields);
};

struct PostRewardAllResponse : backend::ResponseBase {
    std::vector<std::int64_t> Claimed;
    std::vector<PostRewardFailure> Failed;
    // Optional here, while the answer to a single claim holds the event by value: a call for many
    // posts can return without one.
    std::optional<InventoryEventResponse> InventoryEvent;

    void Fields(base::FieldList& fields);
};

struct PostStatusResponse : backend::ResponseBase {
    int UnreadCount = 0;

    void Fields(base::FieldList& fields);
};

class PostClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<PostRewardClaimResponse> RewardAsync(PostActionRequest& body, CancellationToken token = {}) const;
    Reply<PostRewardAllResponse> RewardAllAsync(PostRewardAllRequest& body, CancellationToken token = {}) const;
    Reply<> ReadAsync(PostActionRequest& body, CancellationToken token = {}) const;
    Reply<PostStatusResponse> StatusAsync(CancellationToken token = {}) const;
    Reply<PostListResponse> ListAsync(PostListRequest& request, CancellationToken token = {}) const;
};

}  // namespace api
