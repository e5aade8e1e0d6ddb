/*
 * Sends a coupon code and reports only success or failure, since the body of a successful answer
 * is not read.
 */
#include "api/coupon_client.h"

#include "api/api_call.h"

namespace api {
namespace {

// The 500 listed here is found before the common one, so a server error on this path gets the text
// about malformed rewards instead of the general one.
const Operation kReward{
    .Method = "POST",
    .Path = "api/coupon/reward",
    .Errors = {{400,
                "errorType: COUPON_NOT_ACTIVE (Coupon is not active.), COUPON_NOT_AVAILABLE (Coupon is not available "
                "yet.), COUPON_EXPIRED (Coupon is expired.), COUPON_DELETED (Coupon is deleted.)"},
               {404, "errorType: COUPON_NOT_FOUND (Coupon not found.)"},
               {409, "errorType: COUPON_ALREADY_USED (Coupon already used.)"},
               {500, "errorType: COUPON_REWARDS_MALFORMED (Coupon rewards data is malformed.)"}},
};

}  // namespace

using enum base::Presence;

void CouponRewardRequest::Fields(base::FieldList& fields) {
    fields("code", Code, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<> CouponClient::RewardAsync(CouponRewardRequest& body, CancellationToken token) const {
    return Call(&kReward, Arguments::Body(body), token);
}

}  // namespace api
