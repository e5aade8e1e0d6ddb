/*
 * Declares the records and the client of the mailbox. Several names are aliases of the shared post
 * records, with `DriftmarkPostRewardResponse` put in as the reward type of a listed post, so a
 * change to those records reaches this client as well. The same reward type is used in the list
 * and in both claim answers.
 */
#pragma once

#include "api/api_client.h"
#include "api/post_records.h"

/// The mailbox: listing the player's posts and claiming their rewards, which the client then grants.
namespace api {

struct DriftmarkPostRewardResponse : backend::MessageBase {
    std::string ItemId;  ///< An item's number or name.
    std::int64_t Count = 0;

    void Fields(base::FieldList& fields);
};

using DriftmarkPostListItem = PostItem<DriftmarkPostRewardResponse>;
using DriftmarkPostClaimRequest = PostActionRequest;

using DriftmarkPostRewardAllRequest = PostRewardAllRequest;
using DriftmarkPostRewardAllFailureResponse = PostRewardFailure;

// Adds nothing of its own; items, cursor and end mark are mapped by `CursorPage`.
struct DriftmarkPostListResponse : CursorPage<DriftmarkPostListItem> {};

struct DriftmarkPostClaimResponse : backend::ResponseBase {
    bool AlreadyClaimed = false;
    std::vector<DriftmarkPostRewardResponse> Rewards;

    void Fields(base::FieldList& fields);
};

// `Rewards` is one flat list for the whole call: an entry has an item and a count but nothing that
// ties it to a post.
struct DriftmarkPostRewardAllResponse : backend::ResponseBase {
    std::vector<std::int64_t> Claimed;
    std::vector<DriftmarkPostRewardAllFailureResponse> Failed;
    std::vector<DriftmarkPostRewardResponse> Rewards;

    void Fields(base::FieldList& fields);
};

class Driftmark_PostClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<DriftmarkPostClaimResponse> ClaimRewardAsync(DriftmarkPostClaimRequest& body,
                                                       CancellationToken token = {}) const;
    Reply<DriftmarkPostRewardAllResponse> ClaimRewardAllAsync(DriftmarkPostRewardAllRequest& body,
                                                              CancellationToken token = {}) const;
    Reply<DriftmarkPostListResponse> ListDriftmarkPostsAsync(PostListRequest& request,
                                                             CancellationToken token = {}) const;
};

}  // namespace api
