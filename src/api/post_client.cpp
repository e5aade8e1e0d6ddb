/*
 * Works on the player's mail: lists it, counts the unread, marks one as read and claims rewards,
 * singly or several at once. Each client method hands a constant Operation and its arguments to
 * Call. A claim brings back an inventory event that tells what was granted, so the caller can
 * bring its own copy of the inventory up to date from the answer.
 */
#include "api/post_client.h"

#include "api/api_call.h"

namespace api {
namespace {

// The status alone does not tell the causes apart: a 400 is an expired mail or one without
// rewards, so compare the errorType. A 409 means that the reward was claimed before.
const Operation kReward{
    .Method = "POST",
    .Path = "api/post/reward",
    .Errors = {{400, "errorType: POST_EXPIRED (Post is expired.), POST_NO_REWARDS (Post has no claimable rewards.)"},
               {404, kPostNotFoundText},
               {409, "errorType: POST_ALREADY_REWARDED (Post reward already claimed.)"},
               {500, "errorType: POST_REWARDS_MALFORMED (Post rewards data is malformed.)"}},
};

// A 400 concerns the request as a whole, such as too many post ids. Mails that could not be
// claimed are reported under failed in the answer.
const Operation kRewardAll{
    .Method = "POST",
    .Path = "api/post/reward-all",
    .Errors = {{400, "잘못된 요청 (postIds 크기 초과 등 Bean Validation 실패). errorType: VALIDATION_FAILED"}},
};

const Operation kRead{
    .Method = "POST",
    .Path = "api/post/read",
    .Errors = {{400, kPostExpiredText}, {404, kPostNotFoundText}},
};

const Operation kStatus{.Method = "GET", .Path = "api/post/status"};

const Operation kList{.Method = "GET", .Path = "api/post/list"};

}  // namespace

using enum base::Presence;

void PostRewardResponse::Fields(base::FieldList& fields) {
    fields("itemId", ItemId, Required);
    fields("count", Count, Required);
    fields("metadata", Metadata, Required);
    fields.Extensions(AdditionalProperties);
}

void PostRewardClaimResponse::Fields(base::FieldList& fields) {
    fields("inventoryEvent", InventoryEvent, Required);
    fields.Extensions(AdditionalProperties);
}

void PostRewardAllResponse::Fields(base::FieldList& fields) {
    fields("claimed", Claimed, Required);
    fields("failed", Failed, Required);
    // Optional here but Required after a single claim, so a caller has to allow for an answer
    // without an event.
    fields("inventoryEvent", InventoryEvent, Optional);
    fields.Extensions(AdditionalProperties);
}

void PostStatusResponse::Fields(base::FieldList& fields) {
    fields("unreadCount", UnreadCount, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<PostRewardClaimResponse> PostClient::RewardAsync(PostActionRequest& body, CancellationToken token) const {
    return Call<PostRewardClaimResponse>(&kReward, Arguments::Body(body), token);
}

Reply<PostRewardAllResponse> PostClient::RewardAllAsync(PostRewardAllRequest& body, CancellationToken token) const {
    return Call<PostRewardAllResponse>(&kRewardAll, Arguments::Body(body), token);
}

Reply<> PostClient::ReadAsync(PostActionRequest& body, CancellationToken token) const {
    return Call(&kRead, Arguments::Body(body), token);
}

Reply<PostStatusResponse> PostClient::StatusAsync(CancellationToken token) const {
    return Call<PostStatusResponse>(&kStatus, Arguments(), token);
}

Reply<PostListResponse> PostClient::ListAsync(PostListRequest& request, CancellationToken token) const {
    return Call<PostListResponse>(&kList, Arguments::Query(request), token);
}

}  // namespace api
