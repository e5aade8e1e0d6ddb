// The calls of the mailbox, the leaderboards and the store.
#include <algorithm>

#include "api/driftmark_like_client.h"
#include "api/driftmark_post_client.h"
#include "api/leaderboard_client.h"
#include "api/net_error_code.h"
#include "api/post_client.h"
#include "api/shop_client.h"
#include "game/session/server_call.h"

namespace game {

using namespace server_call;

NetClientManager::Answer<api::DriftmarkPostListResponse> NetClientManager::LoadDriftmarkPostListAsync() {
    LogGreen("[GRPC] LoadPostListAsync - Start");
    // The request is a local of the coroutine, so it stays alive while the call is awaited.
    api::PostListRequest request;
    request.Limit = POST_LIST_LIMIT;
    const auto result = co_await Call(Driftmark_Post, &api::Driftmark_PostClient::ListDriftmarkPostsAsync, request);
    if (Succeeded(result, "LoadPostListAsync - fail")) {
        LogGreen("LoadPostListAsync - Success. count:{0}", result.Response->CurrentCount);
    }
    co_return result.Response;
}

// Both names lead to the same list from Driftmark_Post, so a change to LoadDriftmarkPostListAsync
// changes this one as well.
NetClientManager::Answer<api::DriftmarkPostListResponse> NetClientManager::LoadPostListAsync() {
    return LoadDriftmarkPostListAsync();
}

// Counts within a single list call, so new posts that the list does not carry are missed. A list
// of five posts with two marked New gives 2. A failed call gives 0, which the caller cannot tell
// from an empty mailbox, although the popup has been shown by then.
engine::Task<int> NetClientManager::LoadPostUnreadCountAsync() {
    const auto list = co_await LoadDriftmarkPostListAsync();
    if (!list) co_return 0;
    const auto isNew = [](const api::DriftmarkPostListItem& post) { return post.PostStatus == api::PostStatus::New; };
    co_return static_cast<int>(std::count_if(list->Items.begin(), list->Items.end(), isNew));
}

engine::Task<bool> NetClientManager::ReadPostAsync(int64_t postId) {
    api::PostActionRequest request;
    request.PostId = postId;
    // Reading goes through the Post client, whereas listing and claiming use Driftmark_Post. Both
    // must exist for the whole mailbox to work.
    const auto result = co_await Call(Post, &api::PostClient::ReadAsync, request);
    if (!result.IsSuccess()) ShowResponseError(result);
    co_return result.IsSuccess();
}

NetClientManager::Answer<api::DriftmarkPostClaimResponse> NetClientManager::ClaimDriftmarkPostRewardAsync(
    int64_t postId) {
    LogGreen("[GRPC] ClaimPostRewardAsync - Start. postId:{0}", postId);
    api::DriftmarkPostClaimRequest request;
    request.PostId = postId;
    const auto result = co_await Call(Driftmark_Post, &api::Driftmark_PostClient::ClaimRewardAsync, request);
    // The response is handed on only after success, so a caller that gets a value may treat the
    // claim as accepted. On failure the popup has already been shown.
    co_return Succeeded(result, "ClaimPostRewardAsync - fail") ? result.Response : std::nullopt;
}

NetClientManager::Answer<api::DriftmarkPostClaimResponse> NetClientManager::ClaimPostRewardAsync(int64_t postId) {
    return ClaimDriftmarkPostRewardAsync(postId);
}

// Fetches one page per call and does not follow cursors itself; a caller that wants more entries
// passes the next cursor. The strings are taken by value because the coroutine may still need them
// after its caller has moved on.
NetClientManager::Answer<api::LeaderboardListResponse> NetClientManager::LoadLeaderboardListAsync(
    std::string playerRankId, std::optional<std::string> cursor, int limit) {
    LogGreen("[GRPC] LoadLeaderboardListAsync - Start. rankId:{0}", playerRankId);
    api::LeaderboardListRequest request;
    request.PlayerRankId = playerRankId;
    request.Cursor = cursor;
    request.Limit = limit;
    const auto result = co_await Call(Leaderboard, &api::LeaderboardClient::ListPlayerAsync, request);
    if (Succeeded(result, "LoadLeaderboardListAsync - fail")) {
        LogGreen("LoadLeaderboardListAsync - Success. count:{0}", result.Response->CurrentCount);
    }
    co_return result.Response;
}

NetClientManager::Answer<api::LeaderboardEntryResponse> NetClientManager::LoadMyRankAsync(std::string playerRankId,
                                                                                          bool showError) {
    api::LeaderboardGetRequest request;
    request.PlayerRankId = playerRankId;
    const auto result = co_await Call(Leaderboard, &api::LeaderboardClient::GetPlayerAsync, request);
    // Succeeded is not used here because it shows the popup on every failure. With showError false
    // the failure is neither shown nor logged here, and the caller has only the returned value to
    // go by.
    if (!result.IsSuccess() && showError) ShowResponseError(result);
    co_return result.Response;
}

engine::Task<bool> NetClientManager::SetLeaderboardScoreAsync(std::string playerRankId, float score,
                                                              std::optional<std::string> playerProfile) {
    LogGreen("[GRPC] SetLeaderboardScoreAsync - Start. rankId:{0}, score:{1}", playerRankId, score);
    api::LeaderboardSetRequest request;
    request.PlayerRankId = playerRankId;
    request.Score = score;
    // The profile can be moved because nothing reads it afterwards. An absent profile stays absent
    // in the request.
    request.PlayerProfile = std::move(playerProfile);
    const auto result = co_await Call(Leaderboard, &api::LeaderboardClient::SetPlayerAsync, request);
    if (Succeeded(result, "SetLeaderboardScoreAsync - fail")) LogGreen("SetLeaderboardScoreAsync - Success");
    co_return result.IsSuccess();
}

engine::Task<int64_t> NetClientManager::SendLikeAsync(std::string targetPlayerId) {
    LogGreen("[GRPC] SendLikeAsync - Start. target:{0}", targetPlayerId);
    api::DriftmarkLikeRequest request;
    request.TargetPlayerId = targetPlayerId;
    const auto result = co_await Call(Driftmark_Like, &api::Driftmark_LikeClient::LikeAsync, request);
    // The failure value is -1 because 0 could be a real count of likes.
    if (!Succeeded(result, "SendLikeAsync - fail")) co_return -1;
    LogGreen("SendLikeAsync - Success. likeCount:{0}", result.Response->LikeCount);
    co_return result.Response->LikeCount;
}

// Returns the whole result instead of an optional, so the shop can tell a duplicate order from
// other failures. Each path returns that result unchanged; they differ only in what is logged and
// shown.
api::Reply<api::ShopPurchaseIapResult> NetClientManager::PurchaseWithIapAsync(std::string shopId, std::string receipt,
                                                                              std::string orderId, double currencyPrice,
                                                                              std::string currencyCode) {
    // The shop and order ids are logged, but the receipt is not.
    LogGreen("[GRPC] PurchaseWithIapAsync - Start. shopId:{0}, orderId:{1}", shopId, orderId);
    api::ShopPurchaseWithIapRequest request;
    request.ShopId = shopId;
    request.Receipt = receipt;
    request.OrderId = orderId;
    request.CurrencyCode = currencyCode;
    request.CurrencyPrice = currencyPrice;
    const auto result = co_await Call(Shop, &api::ShopClient::PurchaseWithIapAsync, request);
    if (result.IsSuccess()) {
        const api::IapVerifyResult& verified = result.Response->IapVerifyResult;
        LogGreen("[GRPC] PurchaseWithIapAsync - Success. shopId:{0}, storeOrderId:{1}, productId:{2}, isTest:{3}",
                 shopId, verified.OrderId, verified.ProductId, verified.IsTest);
        co_return result;
    }

    // The server's message is preferred when there is a response status. Otherwise the text comes
    // from the exception, as when the client is null and the call was cancelled before it was
    // sent.
    LogRed("[GRPC] PurchaseWithIapAsync - fail. status:{0}, errorType:{1}, message:{2}", result.StatusCode,
           ErrorTypeOf(result), result.ResponseStatus ? MessageOf(result) : result.ExceptionMessage());
    // An order that the server has seen before is one that the store delivers again. The shop settles it quietly.
    if (ErrorTypeOf(result) == api::NetErrorCode::SHOP_DUPLICATE_ORDER_ID) co_return result;
    // Error details from the server go to the popup with their code and message. Without them only
    // the exception can explain the failure, and ShowExceptionError does nothing when that is null
    // too.
    if (result.ErrorInfo) {
        ShowResponseError(result);
    } else {
        ShowExceptionError(result.Exception);
    }
    co_return result;
}

}  // namespace game
