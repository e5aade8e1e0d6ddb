/*
 * Checks the API clients' operations one by one against a table of what each should send and
 * accept. A Tap handler replaces the HTTP chain, so no request leaves the process: it keeps the
 * request and returns an answer that the test has set beforehand. Op wraps a client method and its
 * argument into an Invoke, which lets operations with different result types share one Row. The
 * test first invokes a row with its success answer and compares the request, then invokes it again
 * with the other statuses to find out which errors the operation declares.
 */
#include <set>

#include "api/analyze_client.h"
#include "api/auth_client.h"
#include "api/coupon_client.h"
#include "api/dev_error_client.h"
#include "api/driftmark_like_client.h"
#include "api/driftmark_post_client.h"
#include "api/leaderboard_client.h"
#include "api/level_client.h"
#include "api/player_client.h"
#include "api/player_data_client.h"
#include "api/post_client.h"
#include "api/server_client.h"
#include "api/shop_client.h"
#include "api/social_client.h"
#include "api/spec_client.h"
#include "backend/http/delegating_handler.h"
#include "support/backend_rig.h"

namespace api {
namespace {

/// Takes the place of the whole chain, so that a test sees exactly what an operation sends.
struct Tap final : backend::DelegatingHandler {
    // Completes at once with a copy of the member, so an answer stays in place for later calls
    // until the test sets another.
    backend::ResponseTask SendAsync(backend::HttpRequestMessage request, CancellationToken) override {
        sent = std::move(request);
        co_return answer;
    }

    // Holds the latest request only. Each invocation overwrites it, so the test has to copy it
    // before it invokes the row again.
    backend::HttpRequestMessage sent;
    // Has to be set before a row is invoked, since the handler returns whatever stands here.
    backend::HttpResponseMessage answer;
};

using Invoke = std::function<ApiResult<>(const support::TestNetClient&)>;

// For operations that take nothing but a token. Client is deduced from the member pointer, which
// tells Api<Client>() what to fetch, and the typed result becomes a plain ApiResult<> so that each
// row fits the same function type.
template <class Client, class Result>
Invoke Op(Result (Client::*operation)(CancellationToken) const) {
    return [=](const auto& owner) -> ApiResult<> { return (owner.template Api<Client>().*operation)({}).Result(); };
}

// For operations with one argument. The remove_cvref_t parameter takes no part in deduction, so
// Argument comes from the member pointer alone. That is what lets a row pass a bare braced list
// such as {{}, "c"}, which has no type of its own to deduce from.
template <class Client, class Result, class Argument>
Invoke Op(Result (Client::*operation)(Argument, CancellationToken) const, std::remove_cvref_t<Argument> argument) {
    // The closure owns the argument and passes it as an lvalue, so one row can be invoked many
    // times with the same value.
    return [=](const auto& owner) mutable -> ApiResult<> {
        return (owner.template Api<Client>().*operation)(argument, {}).Result();
    };
}

// One operation and all that is expected of it. The answer serves two checks: it is the body
// returned on success, and whether it is empty decides if an Accept header is expected.
struct Row {
    Invoke invoke;
    std::string request;  ///< Verb, address and body.
    // Has to be one of the statuses that the test loops over, so that the loop can leave it out.
    int success;
    std::string answer;    ///< Empty for an operation that reads none.
    std::set<int> errors;  ///< Beyond 401, 403 and 500.
};

// Requests are compared letter for letter, so the rows also pin down formatting. A score of 12 is
// sent as 12.0, "B" stays ahead of "A" in the player data, and an optional field left as {} is
// absent from the query, as in "custom/post/list?limit=100". A bodiless POST is written with a
// trailing space, while a GET has none.
std::vector<Row> AllOperations() {
    // Answers used by more than one row, or too long to read inside the table, are named up here.
    const std::string session =
        R"({"sessionId":"s","uid":1,"playerId":"p","serverId":1,"countryCode":"","expiresAt":0,"isNewUser":true,"isDeviceIdChanged":false})";
    const std::string versions =
        R"({"updateStatus":"FORCE","specVersion":1,"languageVersion":1,"etcSpecVersion":1,"levelDataVersion":1,"inspectionVersion":"","maintenanceStartAt":"","maintenanceEndAt":"","altServerUrl":"","variantToken":"","experiments":[],"isUnderMaintenance":false})";
    const std::string entry =
        R"({"playerId":"p","playerRankId":"b","score":1,"rank":1,"playerProfile":"","nickname":"","likeCount":0})";
    // Serves four lists with different item types, which works because it holds no items.
    const std::string page = R"({"items":[],"currentCount":0,"isEnd":true})";
    const std::string whole = R"({"data":"AA==","version":7})";
    // The chunk operations read a list of pieces with offsets, unlike the whole payload above,
    // which comes with a version.
    const std::string chunks = R"({"chunks":[{"data":"AA==","totalOffset":0,"totalSize":1,"isEnd":true}]})";
    const std::string friends = R"({"friends":[{"uid":1,"source":"CONTACTS"}]})";
    // In a query, a list of records is spread over indexed names: the first key becomes
    // experiments[0].key, with the brackets escaped as %5B and %5D.
    const std::vector<ExperimentAssignmentDto> experiments = {{{}, "k", "v", 2}};
    // With no variant, the query goes straight from experiments[0].key to experiments[0].version
    // and sends no empty value.
    const std::vector<ExperimentAssignmentDto> withoutVariant = {{{}, "k", {}, 2}};
    PlayerListRequest tagged{{}, 2, 20};
    // Additional properties follow the declared ones in the query, escaped in both name and value.
    // The name "a b" becomes a%20b, and the array is joined to "1,true", whose comma becomes %2C.
    tagged.AdditionalProperties.Set("a b", base::Json::Array{1, true});

    // clang-format off
    return {
        {Op(&AnalyzeClient::LogAsync, {{}, "m", "l"}), R"(POST analyze/log {"logMessage":"m","level":"l"})", 200},
        {Op(&AuthClient::VerifyFacebookOidcTokenAsync, {{}, "t", "n"}), R"(POST auth/verify-facebook-oidc {"token":"t","nonce":"n"})", 200, R"({"exp":1,"sub":"s"})", {400}},
        {Op(&AuthClient::RestoreAsync, {}), R"(POST auth/restore {"authPlatformList":[]})", 200, "", {400, 404}},
        {Op(&AuthClient::RefreshAsync), "POST auth/refresh ", 200, session, {404}},
        {Op(&AuthClient::CreateAsync, {{}, "i", AuthPlatform::GameCenter}), R"(POST auth/create {"authId":"i","platform":"gameCenter"})", 201, "{}", {400, 409}},
        {Op(&AuthClient::AuthenticateAsync, {}), R"(POST auth/authenticate {"authPlatformList":[]})", 200, session, {400}},
        {Op(&AuthClient::ListAsync), "GET auth/list", 200, R"([{"authId":"i","platform":"gpgs"}])", {404}},
        {Op(&AuthClient::UnregisterAsync), "DELETE auth/unregister", 200, R"({"at":5})", {400, 404}},
        {Op(&AuthClient::DeleteAsync), "DELETE auth/delete", 200, "", {404}},
        {Op(&CouponClient::RewardAsync, {{}, "c"}), R"(POST coupon/reward {"code":"c"})", 200, "", {400, 404, 409}},
        {Op(&Dev_ErrorClient::CodesAsync), "GET dev/error/codes", 200, R"({"codes":[{"code":"c","httpStatus":1,"defaultMessage":""}]})"},
        {Op(&Driftmark_LikeClient::LikeAsync, {{}, "p"}), R"(POST custom/like {"targetPlayerId":"p"})", 200, R"({"likeCount":5000000000})", {400}},
        {Op(&Driftmark_PostClient::ClaimRewardAsync, {{}, 42}), R"(POST custom/post/reward {"postId":42})", 200, R"({"alreadyClaimed":true,"rewards":[]})", {400, 404}},
        {Op(&Driftmark_PostClient::ClaimRewardAllAsync, {}), "POST custom/post/reward-all {}", 200, R"({"claimed":[1],"failed":[{"postId":2,"reason":""}],"rewards":[]})"},
        {Op(&Driftmark_PostClient::ListDriftmarkPostsAsync, {{}, {}, 100}), "GET custom/post/list?limit=100", 200, page},
        {Op(&LeaderboardClient::SetPlayerAsync, {{}, "b", 12}), R"(POST leaderboard/set {"playerRankId":"b","score":12.0})", 200},
        {Op(&LeaderboardClient::GetPlayerAsync, {}), "GET leaderboard/player", 200, entry, {404}},
        {Op(&LeaderboardClient::ListPlayerAsync, {{}, "b_1", {}, 100}), "GET leaderboard/list?playerRankId=b_1&limit=100", 200, page},
        {Op(&LevelClient::ListSnapshotAsync, {{}, "g"}), R"(POST level/snapshot {"group":"g","havingLevels":[]})", 200, R"({"levels":[]})"},
        {Op(&LevelClient::ListIdWithIndexAsync, {{}, "g é", "3", 10}), "GET level/list-id?group=g%20%C3%A9&id=3&limit=10", 200, R"({"ids":["3"]})", {400, 404}},
        {Op(&LobbyClient::CheckVersionAsync), "POST lobby/check-version ", 200, versions},
        {Op(&PlayerClient::CreateAsync, {{}, 1, "n"}), R"(POST player/create {"serverId":1,"nickname":"n"})", 201, R"({"playerId":"p"})", {400, 409}},
        {Op(&PlayerClient::CheckNicknameAsync, {{}, 1, "n"}), R"(POST player/check-nickname {"serverId":1,"nickname":"n"})", 200, R"({"isAvailable":true})", {400}},
        {Op(&PlayerClient::PatchAsync, {{}, "p", 1}), R"(PATCH player/patch {"playerId":"p","serverId":1})", 200, "", {400, 404, 409}},
        {Op(&PlayerClient::GetAsync, "a b/c"), "GET player/a%20b%2Fc", 200, R"({"item":{"playerId":"p","serverId":1}})", {400, 404}},
        {Op(&PlayerClient::ListAsync, tagged), "GET player/list?page=2&limit=20&a%20b=1%2Ctrue", 200, R"({"meta":{"totalPage":1,"currentPage":1,"totalCount":0,"currentCount":0},"itemList":[]})", {400}},
        {Op(&PlayerClient::GetLastSelectedAsync), "GET player/last-selected", 200, R"({"item":null})"},
        {Op(&PlayerClient::DeleteAsync, {{}, "p", 1}), R"(DELETE player/delete {"playerId":"p","serverId":1})", 200, "", {400, 404}},
        {Op(&PlayerDataClient::SetAsync, {{}, {{"B", "{}"}, {"A", "{}"}}}), R"(POST player-data/set {"playerDatas":{"B":"{}","A":"{}"}})", 200, "", {400, 413}},
        {Op(&PlayerDataClient::GetAsync, "a&b"), "GET player-data/a%26b", 200, R"({"playerId":"p","item":{"category":"A","data":""}})", {404}},
        {Op(&PlayerDataClient::ListAsync, {"A", "B"}), "GET player-data/list?categories=A&categories=B", 200, R"({"playerId":"p","itemList":[]})"},
        {Op(&PostClient::RewardAsync, {{}, 1}), R"(POST post/reward {"postId":1})", 200, R"({"inventoryEvent":{"id":"","playerId":"","rewards":[],"consumes":[],"changes":[],"createdAt":""}})", {400, 404, 409}},
        {Op(&PostClient::RewardAllAsync, {{}, {{1, 2}}}), R"(POST post/reward-all {"postIds":[1,2]})", 200, R"({"claimed":[],"failed":[]})", {400}},
        {Op(&PostClient::ReadAsync, {{}, 1}), R"(POST post/read {"postId":1})", 200, "", {400, 404}},
        {Op(&PostClient::StatusAsync), "GET post/status", 200, R"({"unreadCount":1})"},
        {Op(&PostClient::ListAsync, {{}, 42, 20}), "GET post/list?cursor=42&limit=20", 200, page},
        {Op(&ServerClient::JoinAsync, {{}, 1, "p"}), R"(POST server/join {"serverId":1,"playerId":"p"})", 200, "", {400, 404}},
        {Op(&ServerClient::ListAsync), "GET server/list", 200, R"({"serverList":[{"serverId":1,"isJoinable":true}],"userServerList":[]})"},
        {Op(&ShopClient::PurchaseAsync, {{}, "s"}), R"(POST shop/purchase {"shopId":"s"})", 200, R"({"inventoryEvent":{"createdAt":"2026-01-02T03:04:05+09:00"}})", {400, 404}},
        {Op(&ShopClient::PurchaseWithIapAsync, {{}, "s", "p:t", "", 0.99, "USD"}), R"(POST shop/purchase-iap {"shopId":"s","receipt":"p:t","orderId":"","currencyPrice":0.99,"currencyCode":"USD"})", 200, R"({"iapVerifyResult":{"orderId":"","productId":"p","isTest":true}})", {400, 404, 409}},
        {Op(&ShopClient::ListPurchaseHistoryAsync, {{}, {}, {}, 5, 10}), "GET shop/purchase-history?cursor=5&limit=10", 200, page},
        {Op(&SocialClient::RegisterPhoneAsync, {{}, "h"}), R"(POST social/phone {"hashedPhone":"h"})", 200, R"({"registered":true})", {400, 409}},
        {Op(&SocialClient::DiscoverFromContactsAsync, {}), R"(POST social/contacts/discover {"hashedPhones":[]})", 200, friends, {400}},
        {Op(&SocialClient::ListFriendsAsync), "GET social/friends", 200, friends},
        {Op(&SpecClient::GetLanguageDataAsync, {{}, 7}), "GET spec/language?version=7", 200, whole},
        {Op(&SpecClient::GetLanguageDataChunksAsync, {{}, 7}), "GET spec/language/chunks?version=7&startOffset=0", 200, chunks},
        {Op(&SpecClient::GetEtcSpecDataAsync, {{}, 7}), "GET spec/etc?version=7", 200, whole},
        {Op(&SpecClient::GetEtcSpecDataChunksAsync, {{}, 7, 9}), "GET spec/etc/chunks?version=7&startOffset=9", 200, chunks},
        {Op(&SpecClient::GetSpecDataAsync, {{}, 7, experiments}), "GET spec/data?version=7&experiments%5B0%5D.key=k&experiments%5B0%5D.variant=v&experiments%5B0%5D.version=2", 200, whole, {400, 503}},
        {Op(&SpecClient::GetSpecDataChunksAsync, {{}, 7, 0, withoutVariant}), "GET spec/data/chunks?version=7&startOffset=0&experiments%5B0%5D.key=k&experiments%5B0%5D.version=2", 200, chunks, {400, 503}},
    };
    // clang-format on
}

using Operations = support::EngineTest;

// Each row is invoked eleven times: once for its success status and once for each of the ten other
// statuses in the inner loop.
TEST_F(Operations, AllFiftySpeakAsDeclared) {
    const std::string root = "https://game.example/api/";
    // Shared with the client's configuration, so the test can still change the answer and read the
    // request after startup.
    const auto tap = std::make_shared<Tap>();
    auto config = support::TestNetClient::ConfigFor("https://game.example");
    config.Handlers = {tap};
    support::TestNetClient owner;
    owner.Startup(config);

    const std::vector<Row> rows = AllOperations();
    // Keeps a row from being dropped unnoticed. An operation added to the table needs this number
    // raised too.
    ASSERT_EQ(rows.size(), 50u);
    for (const Row& row : rows) {
        // Names the row in the failure output, as the checks below are the same for all rows.
        SCOPED_TRACE(row.request);
        tap->answer = {row.success, {}, {row.answer}};
        // An empty message shows that the status was accepted and the answer could be read as the
        // operation's result type.
        EXPECT_EQ(row.invoke(owner).ExceptionMessage(), "");

        // A copy, because the error loop below makes the handler overwrite its own.
        const backend::HttpRequestMessage sent = tap->sent;
        // Asserted rather than expected, since substr below would throw for an address shorter
        // than the root.
        ASSERT_TRUE(sent.RequestUri.starts_with(root));
        // Rebuilds the row's notation: verb, address without the root, then a space and the body
        // if there is content. Content with no bytes still adds the space, which tells "POST
        // auth/refresh " from a request without content.
        EXPECT_EQ(
            sent.Method + " " + sent.RequestUri.substr(root.size()) + (sent.Content ? " " + sent.Content->Bytes : ""),
            row.request);
        // Accept goes out exactly when the operation reads an answer. Creating an auth entry reads
        // "{}" and sends it, while deleting one reads nothing and does not.
        EXPECT_EQ(sent.Headers.Contains("Accept"), !row.answer.empty());
        if (sent.Content) {
            // Only an empty body carries the charset in its content type.
            EXPECT_EQ(sent.Content->ContentType,
                      sent.Content->Bytes.empty() ? "application/json; charset=utf-8" : "application/json");
        }

        // The statuses for which the operation turns out to have an error of its own.
        std::set<int> declared;
        for (const int status : {200, 201, 204, 400, 401, 403, 404, 409, 413, 500, 503}) {
            // Only the row's own success status is skipped. For an operation that succeeds with
            // 200, both 201 and 204 have to come back as failures.
            if (status == row.success) continue;
            // The same error body goes with each status, so a difference in the message comes from
            // the status and the operation.
            tap->answer = {status, {}, {R"({"responseStatus":{},"errorInfo":{}})"}};
            const ApiResult<> result = row.invoke(owner);
            EXPECT_FALSE(result.IsSuccess());
            EXPECT_EQ(result.StatusCode, status);
            // A status that the operation does not declare gets the general message with this
            // beginning, so any other message marks a declared one.
            if (!result.ExceptionMessage().starts_with("The HTTP status code")) declared.insert(status);
        }
        // The three statuses common to all operations are added here, so that the rows list only
        // their own. For the coupon reward, {400, 404, 409} grows to {400, 401, 403, 404, 409,
        // 500}.
        std::set<int> expected = row.errors;
        expected.insert({401, 403, 500});
        // Comparing whole sets catches an undeclared status that should be declared as well as one
        // declared needlessly.
        EXPECT_EQ(declared, expected);
    }
}

}  // namespace
}  // namespace api
