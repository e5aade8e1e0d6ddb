/*
 * Lists the posts of the mailbox and claims the rewards of one post or of all. Both claims are
 * POSTs with a JSON body, whereas the list is a GET whose record becomes the query string.
 */
#include "api/driftmark_post_client.h"

#include "api/api_call.h"

namespace api {
namespace {

const Operation kClaimReward{
    .Method = "POST",
    .Path = "api/custom/post/reward",
    .Errors = {{400, kPostExpiredText}, {404, kPostNotFoundText}},
};

// Declares no errors of its own, so a 404 here gives the text for an unexpected status, unlike in
// the single claim.
const Operation kClaimRewardAll{.Method = "POST", .Path = "api/custom/post/reward-all"};

const Operation kListDriftmarkPosts{.Method = "GET", .Path = "api/custom/post/list"};

}  // namespace

using enum base::Presence;

void DriftmarkPostRewardResponse::Fields(base::FieldList& fields) {
    fields("itemId", ItemId, Required);
    fields("count", Count, Required);
    fields.Extensions(AdditionalProperties);
}

// A success status alone does not mean a fresh claim: alreadyClaimed is part of the normal answer.
void DriftmarkPostClaimResponse::Fields(base::FieldList& fields) {
    fields("alreadyClaimed", AlreadyClaimed, Required);
    fields("rewards", Rewards, Required);
    fields.Extensions(AdditionalProperties);
}

// A successful call can still hold posts that failed, listed beside the claimed ones.
void DriftmarkPostRewardAllResponse::Fields(base::FieldList& fields) {
    fields("claimed", Claimed, Required);
    fields("failed", Failed, Required);
    fields("rewards", Rewards, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<DriftmarkPostClaimResponse> Driftmark_PostClient::ClaimRewardAsync(DriftmarkPostClaimRequest& body,
                                                                         CancellationToken token) const {
    return Call<DriftmarkPostClaimResponse>(&kClaimReward, Arguments::Body(body), token);
}

Reply<DriftmarkPostRewardAllResponse> Driftmark_PostClient::ClaimRewardAllAsync(DriftmarkPostRewardAllRequest& body,
                                                                                CancellationToken token) const {
    return Call<DriftmarkPostRewardAllResponse>(&kClaimRewardAll, Arguments::Body(body), token);
}

// The declared fields come first in the query, then the additional properties.
Reply<DriftmarkPostListResponse> Driftmark_PostClient::ListDriftmarkPostsAsync(PostListRequest& request,
                                                                               CancellationToken token) const {
    return Call<DriftmarkPostListResponse>(&kListDriftmarkPosts, Arguments::Query(request), token);
}

}  // namespace api
