/*
 * Pairs the request record with a client of one method: set `Code`, call `RewardAsync` and await
 * the result.
 */
#pragma once

#include "api/api_client.h"

/// Redeeming a coupon code.
namespace api {

struct CouponRewardRequest : backend::RequestBase {
    std::optional<std::string> Code;

    void Fields(base::FieldList& fields);
};

class CouponClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<> RewardAsync(CouponRewardRequest& body, CancellationToken token = {}) const;
};

}  // namespace api
