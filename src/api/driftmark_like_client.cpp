/*
 * Posts the id of the player to like and gives back the like count from the answer.
 */
#include "api/driftmark_like_client.h"

#include "api/api_call.h"

namespace api {
namespace {

const Operation kLike{
    .Method = "POST",
    .Path = "api/custom/like",
    .Errors = {{400, "targetPlayerId 누락·형식 위반. errorType: VALIDATION_FAILED"}},
};

}  // namespace

using enum base::Presence;

// An id that was never set fails while the body is written, before anything is sent, and that
// failure ends up in the result like one from the server.
void DriftmarkLikeRequest::Fields(base::FieldList& fields) {
    fields("targetPlayerId", TargetPlayerId, Required);
    fields.Extensions(AdditionalProperties);
}

void DriftmarkLikeResponse::Fields(base::FieldList& fields) {
    fields("likeCount", LikeCount, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<DriftmarkLikeResponse> Driftmark_LikeClient::LikeAsync(DriftmarkLikeRequest& body,
                                                             CancellationToken token) const {
    return Call<DriftmarkLikeResponse>(&kLike, Arguments::Body(body), token);
}

}  // namespace api
