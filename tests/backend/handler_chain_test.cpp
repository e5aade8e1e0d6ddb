/*
 * Runs typed API calls through the client against a scripted web, so that both what leaves and
 * what comes back can be checked. A protected call gets its headers, is encrypted and signed, and
 * lands in web.exchanges; the test then plays the server by writing a response there, which is
 * verified, decrypted and parsed into a result. A failed call ends as a result, while wrong use of
 * the client itself throws. Login is exempt from encryption and signing.
 */
#include <gmock/gmock.h>

#include "api/auth_client.h"
#include "api/level_client.h"
#include "api/post_client.h"
#include "backend/http/header_handlers.h"
#include "backend/http/route_policy.h"
#include "backend/logging/plaintext_log_handler.h"
#include "backend/security/body_protection.h"
#include "base/strings.h"
#include "support/backend_rig.h"
#include "support/log_capture.h"

namespace backend {
namespace {

using platform::WebResponse;
using support::kSessionId;
using testing::HasSubstr;

constexpr char kOk[] = R"({"responseStatus":{"code":200},"data":{"unreadCount":3}})";
constexpr char kError[] = R"({"responseStatus":{"code":403},"errorInfo":{"errorType":"NO"}})";

// Holds both ends of the exchange: the client under test and, with keys derived from the same
// session id, the means to encrypt and sign as the server does.
class HandlerChain : public support::EngineTest {
protected:
    void Start() {
        client.Startup(config);
        client.SessionStore()->Save(SessionInfo{kSessionId});
    }

    // Signs the body exactly as given, without encrypting it, so that a test can pair a valid
    // signature with a body that fails at a later step.
    WebResponse SignedAsIs(int status, std::string wire) const {
        return {status, {{"X-Timestamp", "7"}, {"X-Signature", HmacService::Sign(wire, 7, keys.HmacSecret)}}, wire};
    }
    WebResponse Signed(int status, std::string_view body) const {
        return SignedAsIs(status, AesCryptoService::Encrypt(body, keys.AesKey));
    }

    template <class T>
    T AnswerWith(engine::Task<T> call, WebResponse response) {
        // The call must have reached the web already, since its exchange is taken to be the latest
        // one; no other call may be sent in between.
        web.exchanges.back().response = std::move(response);
        return Await(call);
    }

    api::Reply<api::PostStatusResponse> ProtectedCall() { return client.Api<api::PostClient>().StatusAsync(); }
    api::Reply<api::AuthenticateResponse> LogIn() {
        api::AuthenticateRequest request{{}, {{{}, "secret-guest-id", api::AuthPlatform::Guest}}};
        return client.Api<api::AuthClient>().AuthenticateAsync(request);
    }
    std::string Header(std::string_view name) const {
        return web.exchanges.back().request.Headers.Find(name).value_or("-");
    }

    support::ScriptedWeb& web = support::ScriptedWeb::Install();
    SessionKeys keys = SessionKeyDerivation::DeriveKeys(kSessionId, BackendSettings::Current());
    NetClientConfig config = support::TestNetClient::ConfigFor("https://game.example");
    support::TestNetClient client;
};

TEST_F(HandlerChain, StampsEncryptsAndSignsAProtectedRequest) {
    Start();
    api::PostActionRequest request{{}, 42};
    client.Api<api::PostClient>().ReadAsync(request).Forget();
    const std::string wire = web.exchanges.back().request.Body.value();
    EXPECT_EQ(AesCryptoService::Decrypt(wire, keys.AesKey), R"({"postId":42})");
    // The timestamp header carries milliseconds and the manifest whole seconds: 1772452800000 /
    // 1000 = 1772452800. The signature covers the encrypted body, not the JSON.
    const std::pair<std::string, std::string> headers[] = {
        {"app-bundle-name", "com.example.test"},
        {"version", "1.2.3"},
        {"store", "1"},
        {"device-id", platform->DeviceId()},
        {"request-id", request.RequestId},
        {"x-session-id", kSessionId},
        {"x-timestamp", "1772452800000"},
        {"x-signature", HmacService::Sign(wire, 1772452800000, keys.HmacSecret)},
        {"sync-manifest", base::ToBase64(base::AsBytes(R"({"t":1772452800,"sv":0,"exps":[]})"))},
        {"content-type", "application/octet-stream"},
    };
    for (const auto& [name, value] : headers) EXPECT_EQ(Header(name), value) << name;

    const std::string firstId = request.RequestId;
    client.Api<api::PostClient>().ReadAsync(request).Forget();
    EXPECT_EQ(Header("request-id"), firstId) << "a retry keeps its id";
}

TEST_F(HandlerChain, OnlyBypassedRoutesWorkWithoutASession) {
    client.Startup(config);
    EXPECT_EQ(Await(ProtectedCall()).ExceptionMessage(), "No active session. Call authenticate first.");
    // The missing session stops the call before anything is sent.
    EXPECT_TRUE(web.exchanges.empty());

    LogIn().Forget();
    EXPECT_EQ(web.exchanges.back().request.Body,
              R"({"authPlatformList":[{"authId":"secret-guest-id","platform":"guest"}]})");
    for (const char* name : {"x-session-id", "x-signature", "sync-manifest"}) EXPECT_EQ(Header(name), "-");

    // Matching ignores case and the query, but the path has to agree in full: a trailing slash or
    // a prefix such as /v2 loses the exemption.
    EXPECT_TRUE(RoutePolicy::IsSecurityBypassed("https://a/API/spec/data?version=1"));
    EXPECT_FALSE(RoutePolicy::IsSecurityBypassed("https://a/api/spec/data/"));
    EXPECT_FALSE(RoutePolicy::IsSecurityBypassed("https://a/v2/api/spec/data"));
}

TEST_F(HandlerChain, EveryBadAnswerEndsAsAFailedResult) {
    Start();
    WebResponse altered = Signed(200, kOk);
    // Byte 20 lies past the 16-byte IV, in the ciphertext. With one bit flipped there, the body no
    // longer fits the signature made before.
    altered.Body[20] ^= 1;
    WebResponse badTime = Signed(200, kOk);
    badTime.Headers.Set("x-timestamp", "soon");
    // The rows go from the connection inwards to the envelope. For a 200, a failure up to and
    // including decryption gives status 0; after that the real status is kept. The 20-byte body is
    // signed correctly, but only 4 bytes remain after the IV, which is no whole AES block. An
    // unsigned 403 keeps its status, yet the error type in its body is not taken over.
    const struct {
        WebResponse answer;
        int status;
        std::string message;
        std::string errorType;
    } cases[] = {
        {WebResponse::Failed("No route"), 0, "Connection error: No route"},
        {{200, {}, kOk}, 0, "Success response is not signed."},
        {SignedAsIs(200, ""), 0, "Success response body is empty; nothing to verify."},
        {badTime, 0, "Invalid timestamp header."},
        {altered, 0, "Response HMAC verification failed."},
        {SignedAsIs(200, std::string(20, 'x')), 0, "Response AES decryption failed."},
        {Signed(200, R"({"unreadCount":)"), 200,
         "Could not deserialize the response body stream as Orv.PostStatusResponse."},
        {Signed(200, "null"), 200, "Response was null which was not expected."},
        {Signed(200, R"({"data":{}})"), 200, "Business failure on 2xx envelope (/api/post/status, code=null)."},
        {Signed(200, kError), 200, "Business failure on 2xx envelope (/api/post/status, code=403).", "NO"},
        {Signed(201, kOk), 201, "The HTTP status code of the response was not expected (201)."},
        {Signed(403, kError), 403, "Forbidden — errorCode: FORBIDDEN", "NO"},
        {{403, {}, kError}, 403, "Forbidden — errorCode: FORBIDDEN"},
        {{500, {}, ""}, 500, "Response was null which was not expected."},
        {{500, {}, "<html>"}, 500, "Could not deserialize the response body stream as Orv.ErrorResponseBody."},
    };
    for (const auto& [answer, status, message, errorType] : cases) {
        const auto result = AnswerWith(ProtectedCall(), answer);
        EXPECT_FALSE(result.IsSuccess() || result.Response) << message;
        EXPECT_EQ(result.StatusCode, status) << message;
        EXPECT_EQ(result.ExceptionMessage(), message);
        EXPECT_EQ(result.ErrorInfo.value_or(ErrorInfo()).ErrorType, errorType) << message;
    }
}

TEST_F(HandlerChain, OverlappingCallsKeepTheirOwnResults) {
    Start();
    const auto first = ProtectedCall();
    const auto second = ProtectedCall();
    // The later call is answered first. Then a third one is sent under a new session before the
    // first gets its answer, signed with the old keys.
    web.exchanges[1].response = Signed(403, kError);
    engine.Step();
    client.SessionStore()->Save(SessionInfo{std::string(32, 'f')});
    ProtectedCall().Forget();
    web.exchanges[0].response = Signed(200, kOk);

    EXPECT_EQ(Await(first).Response.value().UnreadCount, 3) << "checked with the keys it was sent with";
    EXPECT_FALSE(first.Result().ErrorInfo);
    EXPECT_EQ(second.Result().ErrorInfo.value().ErrorType, "NO");
}

TEST_F(HandlerChain, ASessionNeedsOnlyItsId) {
    using Fields = std::tuple<std::string, std::int64_t, std::string, int, std::int64_t>;
    const Fields old{kSessionId, 0, "", 0, 0};
    // A row without a usable session id, or with null for a number, leaves the old session
    // untouched. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the uid must be read
    // as an integer. Absent fields become 0 or empty, and unknown ones are ignored.
    const struct {
        const char* data;
        Fields stored;
    } cases[] = {
        {"", old},
        {R"(,"data":{"uid":7,"playerId":"p"})", old},
        {R"(,"data":{"sessionId":"","uid":7})", old},
        {R"(,"data":{"sessionId":"new","serverId":null})", old},
        {R"(,"data":{"sessionId":"new","uid":9007199254740993,"playerId":"p","serverId":1,"expiresAt":2})",
         {"new", 9007199254740993, "p", 1, 2}},
        {R"(,"data":{"sessionId":"new","uid":7})", {"new", 7, "", 0, 0}},
        {R"(,"data":{"sessionId":"new","playerId":"p","extra":[]})", {"new", 0, "p", 0, 0}},
    };
    Start();
    for (const auto& [data, stored] : cases) {
        // Restores the old session, because an earlier row may have replaced it.
        client.SessionStore()->Save(SessionInfo{kSessionId});
        AnswerWith(LogIn(), {200, {}, std::string(R"({"responseStatus":{"code":200})") + data + "}"});
        const SessionInfo session = client.Session().value();
        EXPECT_EQ(Fields(session.SessionId, session.Uid, session.PlayerId, session.ServerId, session.ExpiresAt), stored)
            << data;
    }
}

TEST_F(HandlerChain, KeepsTheExtraDataOfAnError) {
    Start();
    // Login takes its error body unsigned, so the error type and the extra member beside it both
    // reach the caller.
    const auto result = AnswerWith(LogIn(), {400, {}, R"({"responseStatus":{"code":400},
        "errorInfo":{"errorType":"USER_INACTIVE"}, "purgeSchedule":{"scheduledAt":5}})"});
    EXPECT_THAT(result.ExceptionMessage(), testing::StartsWith("인증 오류. errorType으로 분기:\n"));
    EXPECT_EQ(result.TryGetErrorData<api::PurgeSchedule>().value().ScheduledAt, 5);
    try {
        result.ThrowIfError();
        ADD_FAILURE();
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorInfo.value().ErrorType, "USER_INACTIVE");
    }
}

TEST_F(HandlerChain, SendsNothingThatIsIncompleteOrCouldBreakAHeader) {
    Start();
    api::LevelSnapshotRequest withoutGroup;
    EXPECT_FALSE(Await(client.Api<api::LevelClient>().ListSnapshotAsync(withoutGroup)).IsSuccess());
    for (const char breaker : {'\r', '\n', '\0'}) {
        // The character is added as a char, so that even the zero byte stays inside the id. Login
        // needs no session, but it still sends a stored id as a header, which is where the check
        // applies.
        client.SessionStore()->Save(SessionInfo{std::string("a") + breaker + "Evil: 1"});
        EXPECT_THAT(Await(LogIn()).ExceptionMessage(), HasSubstr("x-session-id"));
    }
    EXPECT_TRUE(web.exchanges.empty());
}

TEST_F(HandlerChain, ShutdownCancelsCallsAndForgetsTheSession) {
    Start();
    EXPECT_THROW(client.Startup(config), std::logic_error);
    // Watches the state of the first start without keeping it alive; after the shutdown only
    // oldApi may still hold it.
    const std::weak_ptr<InternalClientConfig> state = client.InternalConfigForTest();
    std::optional oldApi = client.Api<api::PostClient>();
    const auto call = ProtectedCall();
    client.Shutdown();
    // A second shutdown does nothing, which is why a single clearing is counted below for two
    // starts.
    client.Shutdown();
    client.Startup(config);

    EXPECT_FALSE(client.Session());
    EXPECT_THROW(Await(call).ThrowIfError(), engine::Cancelled);
    // An API object from before the shutdown must fail and not slip over to the newly started
    // client.
    EXPECT_THAT(Await(oldApi->StatusAsync()).ExceptionMessage(), HasSubstr("HttpClientProvider"));
    oldApi.reset();
    EXPECT_TRUE(state.expired());
    EXPECT_EQ(std::pair(client.timesCreated, client.timesCleared), std::pair(2, 1));
}

TEST_F(HandlerChain, RefusesAnIncompleteConfiguration) {
    // 2147484 seconds are 2147484000 ms, just above the 32-bit limit of 2147483647; one second
    // less would fit.
    for (const auto& [url, timeout] : {std::pair("  ", 1), {"u", 0}, {"u", 2'147'484}}) {
        config.BaseUrl = url;
        config.TimeoutSeconds = timeout;
        EXPECT_THROW(client.Startup(config), std::invalid_argument);
    }
    EXPECT_THROW(client.Realtime(), std::logic_error);
}

TEST_F(HandlerChain, RunsTheApplicationsStagesInOrderBeforeItsOwn) {
    struct Marker final : DelegatingHandler {
        explicit Marker(std::string mark) : mark(std::move(mark)) {}
        ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override {
            // The client's own stages add the version header, so a mark of "late" would show that
            // they ran first. Repeated adds are joined with a comma.
            request.Headers.Add("marks", request.Headers.Contains("version") ? "late" : mark);
            return DelegatingHandler::SendAsync(std::move(request), token);
        }
        std::string mark;
    };
    // The null entry must be skipped without ending the chain.
    config.Handlers = {std::make_shared<Marker>("A"), nullptr, std::make_shared<Marker>("B")};
    Start();
    client.InternalConfigForTest()->HandlersInterceptor = [](HandlerList all) {
        return HandlerList(all.rbegin(), all.rend());
    };
    EXPECT_TRUE(AnswerWith(ProtectedCall(), Signed(200, kOk)).IsSuccess());
    EXPECT_EQ(Header("marks"), "A,B");
}

TEST_F(HandlerChain, LogsPlainBodiesButNoSecrets) {
    support::LogCapture log;
    config.EnabledLog = true;
    Start();
    AnswerWith(ProtectedCall(), Signed(200, kOk));
    EXPECT_TRUE(log.Contains("[Net]PlaintextLogHandler: <- 200 OK GET https://game.example/api/post/status"));
    EXPECT_TRUE(log.Contains(kOk));
    AnswerWith(LogIn(), {200, {{"Content-Type", "application/json"}}, R"({"sessionId":"secret-session"})"});
    // Covers both the guest id sent and the session id received, as each contains this word.
    EXPECT_FALSE(log.Contains("secret"));
    client.Shutdown();

    // Bytes that are not text are shown in hex. Text is cut after 1024 characters, and a JSON type
    // is recognised despite its capitals and parameters.
    EXPECT_EQ(PlaintextLogHandler::FormatPreview({"\x01\xAB\xFF", ""}), "  01 AB FF (3 bytes)");
    EXPECT_EQ(PlaintextLogHandler::FormatPreview({std::string(3000, 'x'), "Application/a+JSON; charset=utf-8"}),
              "  " + std::string(1024, 'x') + "... (3000 bytes total)");
}

TEST_F(HandlerChain, RequestIdsRiseWhateverTheClockDoes) {
    RequestIdFactory factory;
    // Sets the clock to 33 ms. The first ten characters of an id are the time in base 32, and 33 =
    // 1 * 32 + 1 gives the final digits 11.
    engine.ShiftWallClock(33 - engine.UnixMilliseconds());
    std::string last = factory.New();
    EXPECT_THAT(last, testing::MatchesRegex("0000000011[0-9A-HJKMNP-TV-Z]{16}"));
    for (int i = 0; i < 600; ++i) {
        // The clock stands still at first, falls back from 33 to 13 ms at 300, and gains 1 ms a
        // step from 500 on, reaching 33 again at 519. So ids must rise within one millisecond and
        // even against the clock.
        engine.ShiftWallClock(i == 300 ? -20 : i / 500);
        const std::string next = factory.New();
        ASSERT_LT(std::exchange(last, next), next);
    }
}

TEST(SyncManifest, SpellsItsExperimentsExactly) {
    const auto manifest = SyncManifestHeaderHandler::SyncManifestBase64String(-1, 2, {{"\"\\\té", "b", 3}});
    EXPECT_EQ(base::AsText(*base::FromBase64(manifest)),
              R"({"t":-1,"sv":2,"exps":[{"k":"\"\\\u0009é","vr":"b","ver":3}]})");
}

}  // namespace
}  // namespace backend
