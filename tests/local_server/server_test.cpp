/*
 * Tests the local server through the API clients. LocalServer runs each of its tests twice, once
 * inside the process without a socket and once over HTTP. ServerFixture writes a small content
 * folder, builds the configuration from it, and offers helpers that log in, store and load for two
 * clients, ada and bob. LogIn has to come before calls that belong to an account. The in-process
 * tests after that steer time and failures through the engine and the shared switches, and the
 * last two read the packed content and the seeds.
 */
#include <gmock/gmock.h>

#include "api/driftmark_like_client.h"
#include "api/leaderboard_client.h"
#include "api/level_client.h"
#include "api/player_data_client.h"
#include "api/post_client.h"
#include "api/shop_client.h"
#include "api/spec_client.h"
#include "backend/security/body_protection.h"
#include "local_server/http_host.h"
#include "local_server/in_process_server.h"
#include "platform/net/curl_web_service.h"
#include "storage/spec/sheet_writer.h"
#include "storage/spec/shipped_database_writer.h"
#include "support/backend_rig.h"

namespace local_server {
namespace {

using namespace api;
using engine::Engine;
using platform::WebPacing;
using support::TestNetClient;
using testing::ElementsAre;
using Save = std::map<std::string, std::string>;

// Puts a result into one string that a test can compare, "ok" or status and error type, such as
// "409 AUTH_PLATFORM_CONFLICT". When the answer carries no error info, the exception message takes
// the second place, as in "0 Connection error: Request timeout".
std::string Outcome(const ApiResult<>& result) {
    if (result.IsSuccess()) return "ok";
    return std::to_string(result.StatusCode) + " " +
           (result.ErrorInfo ? result.ErrorInfo->ErrorType : result.ExceptionMessage());
}

class ServerFixture : public support::EngineTest {
protected:
    /// A content folder of version 7, served as version 107.
    ServerConfig MakeConfig() {
        // "gems" has a store product and "free" has an empty one; the receipt test needs both,
        // since buying "free" with a receipt must be refused.
        const auto sheets =
            base::Json::Parse(R"({"sheets": {"TShop": {"struct": [{"name": "Id"}, {"name": "ProductId"}],
                                                            "data": [["gems", "usd_099"], ["free", ""]]}}})");
        storage::ShippedContent content{.gameVersion = 7, .gamePayload = storage::WritePayload(sheets)};
        content.texts = {{storage::SpecType::Language, 7, "texts"}};
        // The ids 9 and 10 tell numeric order from text order, in which "10" would come before
        // "2".
        for (const std::string id : {"1", "2", "9", "10", "11"}) content.levels.push_back({"G", id, 7, "stage " + id});
        storage::WriteShippedDatabase(packed / "specdata", "pw", content);
        // The configuration reads the database written above, so this setting must hold the same
        // password before OfThisPlatform runs.
        platform->Settings().Override("storage", "shippedPassword", "pw");

        // The second argument is added to the stored version: 7 + 100 gives the 107 that
        // OffersNewerContent expects.
        ServerConfig config = ServerConfig::OfThisPlatform(packed.Path(), 100);
        config.Seeds = base::FromJsonText<Seeds>(R"({
            "WelcomeMail": [{"Title": "Hello", "Rewards": [{"itemId": "GEM", "count": 5}], "ValidDays": 1}],
            "Rivals": [{"Scores": {"stage": 10}, "Likes": 4, "Profile": {"id": "bot-1", "nick": "Bot"}}]})");
        return config;
    }

    void ServeInProcess(WebPacing pacing = WebPacing::Stepped) {
        // The test keeps its own pointer to the switches, so it can still change how the server
        // behaves after the server has been handed to the engine.
        Engine::Provide<platform::WebService>(std::make_unique<InProcessServer>(MakeConfig(), pacing, switches));
    }

    // Shuts the client down first, so that one client can log in several times within a test, even
    // under another identity, as bob does with "games-1".
    AuthenticateResponse LogIn(TestNetClient& client, std::string authId, AuthPlatform kind = AuthPlatform::Guest) {
        client.Shutdown();
        client.Startup(TestNetClient::ConfigFor(url));
        AuthenticateRequest request;
        request.AuthPlatformList.push_back({{}, std::move(authId), kind});
        return Await(client.Api<AuthClient>().AuthenticateAsync(request)).Response.value();
    }

    // Returns the pending reply without waiting, so that a test can have two saves under way at
    // once or look at a reply before the next frame.
    Reply<> Store(TestNetClient& client, const Save& save) {
        PlayerDataSetRequest request;
        for (const auto& [category, data] : save) request.PlayerDatas[category] = data;
        return client.Api<PlayerDataClient>().SetAsync(request);
    }

    // A category without stored data is missing from the result, so an account that never saved
    // gives an empty map. The third default name holds path and URL characters, which must come
    // back unchanged.
    Save Load(TestNetClient& client, std::vector<std::string> categories = {"A", "B", "../C d&"}) {
        Save save;
        const auto result = Await(client.Api<PlayerDataClient>().ListAsync(categories));
        for (const auto& item : result.Response.value().ItemList) save[item.Category] = item.Data;
        return save;
    }

    support::TempFolder packed;
    std::shared_ptr<Switches> switches = std::make_shared<Switches>();
    // The .invalid domain is reserved and never resolves, so an in-process test that reached for
    // the network would fail. The HTTP runs replace this with the URL of their host.
    std::string url = "http://local-server.invalid";
    TestNetClient ada;
    TestNetClient bob;
};

class LocalServer : public ServerFixture, public testing::WithParamInterface<bool> {
protected:
    // The parameter picks the transport: false serves in process, true puts a host in front of a
    // Server and talks to it through curl.
    void SetUp() override {
        if (!GetParam()) return ServeInProcess();
        url = _host.emplace(_server.emplace(MakeConfig()), 0).Url();
        Engine::Provide<platform::WebService>(std::make_unique<platform::CurlWebService>(WebPacing::Stepped));
    }

private:
    // Declared before _host, so that the host, which was built from this server, is destroyed
    // first.
    std::optional<Server> _server;
    std::optional<HttpHost> _host;
};

INSTANTIATE_TEST_SUITE_P(Over, LocalServer, testing::Bool(),
                         [](auto test) { return test.param ? "Http" : "NoSocket"; });

TEST_P(LocalServer, MergesSavesAndKeepsAccountsApart) {
    const auto first = LogIn(ada, "ada");
    EXPECT_TRUE(first.IsNewUser);
    EXPECT_TRUE(LogIn(ada, "ada").IsNewUser) << "new until the first save";
    // The odd spacing, the "1.50" and the "é" would change if the server parsed the data and wrote
    // it anew; they show that it is kept as text.
    EXPECT_EQ(Outcome(Await(Store(ada, {{"A", R"({"n":1})"}, {"../C d&", R"({ "é": 1.50 })"}}))), "ok");
    // Sends "A" alone. The other category must survive, because a save merges by category and does
    // not replace the whole set.
    EXPECT_EQ(Outcome(Await(Store(ada, {{"A", R"({"n":2})"}}))), "ok");

    EXPECT_NE(LogIn(bob, "bob").Uid, first.Uid);
    EXPECT_EQ(Load(bob), Save());
    // Bob writes the same category name as ada; her "A" is read again below and must still hold n
    // = 2.
    EXPECT_EQ(Outcome(Await(Store(bob, {{"A", "{}"}}))), "ok");

    const auto again = LogIn(ada, "ada");
    EXPECT_EQ(again.PlayerId, first.PlayerId);
    EXPECT_FALSE(again.IsNewUser);
    EXPECT_EQ(Load(ada), (Save{{"A", R"({"n":2})"}, {"../C d&", R"({ "é": 1.50 })"}}));
    EXPECT_EQ(Load(ada, {"A"}).size(), 1u);
}

// The replies are awaited in the reverse order of sending, so an answer that was matched by order,
// not by call, would reach the wrong account.
TEST_P(LocalServer, OverlappingCallsOfTwoAccountsKeepTheirOwnAnswers) {
    LogIn(ada, "ada");
    LogIn(bob, "bob");
    const auto adaSaves = Store(ada, {{"A", R"({"who":"ada"})"}});
    const auto bobSaves = Store(bob, {{"A", R"({"who":"bob"})"}});
    EXPECT_EQ(Outcome(Await(bobSaves)), "ok");
    EXPECT_EQ(Outcome(Await(adaSaves)), "ok");

    const auto adaLoads = ada.Api<PlayerDataClient>().ListAsync({"A"});
    const auto bobLoads = bob.Api<PlayerDataClient>().ListAsync({"A"});
    EXPECT_EQ(Await(bobLoads).Response.value().ItemList.at(0).Data, R"({"who":"bob"})");
    EXPECT_EQ(Await(adaLoads).Response.value().ItemList.at(0).Data, R"({"who":"ada"})");
}

TEST_P(LocalServer, ARefusedSaveChangesNothing) {
    LogIn(ada, "ada");
    // Two cases pair a valid "A" with a bad entry, an array instead of an object or a name of 101
    // characters. The whole request is refused, so "A" must not be stored either. The last body
    // holds 1 << 20 = 1,048,576 letters plus the JSON around them, which is over the size limit.
    const std::pair<Save, std::string> cases[] = {
        {{}, "400 VALIDATION_FAILED"},
        {{{"A", "{}"}, {"B", "[1]"}}, "400 VALIDATION_FAILED"},
        {{{"A", "{}"}, {std::string(101, 'k'), "{}"}}, "400 VALIDATION_FAILED"},
        {{{"A", R"({"x":")" + std::string(1 << 20, 'x') + R"("})"}}, "413 REQUEST_BODY_TOO_LARGE"},
    };
    for (const auto& [save, outcome] : cases) EXPECT_EQ(Outcome(Await(Store(ada, save))), outcome);
    EXPECT_EQ(Load(ada), Save());
}

TEST_P(LocalServer, LinksAnIdentityToOneAccountOnly) {
    const auto account = LogIn(ada, "ada");
    LogIn(bob, "bob");
    // Linking can be repeated: the first call creates the link with 201, and the same call again
    // succeeds. From another account it is a conflict, and the identity keeps opening ada's
    // account, even when bob's client logs in with it.
    CreateAuthRequest link{{}, "games-1", AuthPlatform::Gpgs};
    EXPECT_EQ(Await(ada.Api<AuthClient>().CreateAsync(link)).StatusCode, 201);
    EXPECT_EQ(Outcome(Await(ada.Api<AuthClient>().CreateAsync(link))), "ok");
    EXPECT_EQ(Outcome(Await(bob.Api<AuthClient>().CreateAsync(link))), "409 AUTH_PLATFORM_CONFLICT");
    EXPECT_EQ(LogIn(bob, "games-1", AuthPlatform::Gpgs).Uid, account.Uid);
}

TEST_P(LocalServer, OffersNewerContent) {
    // There is a Startup but no login here, so versions, texts, sheets and levels must be served
    // without an account.
    ada.Startup(TestNetClient::ConfigFor(url));
    const auto versions = Await(ada.Api<LobbyClient>().CheckVersionAsync()).Response.value();
    EXPECT_EQ(versions.SpecVersion, 107);
    SpecGetRequest download{{}, versions.LanguageVersion};
    EXPECT_EQ(Await(ada.Api<SpecClient>().GetLanguageDataAsync(download)).Response.value().GetDataAsString(), "texts");
    EXPECT_THAT(Await(ada.Api<SpecClient>().GetSpecDataAsync(download)).Response.value().GetDataAsString(),
                testing::HasSubstr("usd_099"));
    // Experiments in the request, one of them with an empty third field, must not make the
    // download fail.
    download.Experiments = {{{}, "k", "v", 2}, {{}, "k", {}, 2}};
    EXPECT_TRUE(Await(ada.Api<SpecClient>().GetSpecDataAsync(download)).IsSuccess());

    // The range starts at the given id, counts it in, and follows numeric order: from 1, 2, 9, 10,
    // 11 it takes three, starting at 2.
    LevelIdListRequest range{{}, "G", "2", 3};
    EXPECT_THAT(Await(ada.Api<LevelClient>().ListIdWithIndexAsync(range)).Response.value().Ids,
                ElementsAre("2", "9", "10"));
    // An id past the last one, 11, gives an empty list and no error.
    range.Id = "12";
    EXPECT_THAT(Await(ada.Api<LevelClient>().ListIdWithIndexAsync(range)).Response.value().Ids, ElementsAre());

    // The client states which version it holds of each level. Level 2 at 107 is current and is
    // left out, level 9 at 106 is older and is sent, and 77 does not exist and is skipped.
    LevelSnapshotRequest held{{}, "G", {{{}, "2", 107}, {{}, "9", 106}, {{}, "77", 0}}};
    const auto levels = Await(ada.Api<LevelClient>().ListSnapshotAsync(held)).Response.value().Levels;
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].Data, "stage 9");
}

TEST_P(LocalServer, PaysAPostOnceAndOnlyToItsOwner) {
    LogIn(ada, "ada");
    LogIn(bob, "bob");
    const auto mailbox = ada.Api<Driftmark_PostClient>();
    PostListRequest page{{}, std::nullopt, 100};
    // Lists the mailbox anew at each call, so it shows the state after the latest action.
    const auto firstPost = [&] { return Await(mailbox.ListDriftmarkPostsAsync(page)).Response.value().Items.at(0); };
    PostActionRequest post{{}, firstPost().Id};

    // Bob tries first: had his claim gone through, ada's own claim below would report
    // alreadyClaimed and no rewards.
    EXPECT_EQ(Outcome(Await(bob.Api<Driftmark_PostClient>().ClaimRewardAsync(post))), "404 POST_NOT_FOUND");
    Await(ada.Api<PostClient>().ReadAsync(post));
    EXPECT_EQ(firstPost().PostStatus, PostStatus::Read);
    EXPECT_EQ(base::ToJsonText(Await(mailbox.ClaimRewardAsync(post)).Response),
              R"({"alreadyClaimed":false,"rewards":[{"itemId":"GEM","count":5}]})");
    // Reading a claimed post must not make it claimable again. The second claim still succeeds,
    // but pays nothing.
    Await(ada.Api<PostClient>().ReadAsync(post));
    EXPECT_EQ(base::ToJsonText(Await(mailbox.ClaimRewardAsync(post)).Response),
              R"({"alreadyClaimed":true,"rewards":[]})");
}

TEST_P(LocalServer, RanksPlayersAmongRivals) {
    const std::string adaId = LogIn(ada, "ada").PlayerId;
    const auto boards = ada.Api<LeaderboardClient>();
    LeaderboardGetRequest own{{}, "stage"};
    // An account without a score is not on the board, which is answered with 404 and not with an
    // empty entry.
    EXPECT_EQ(Await(boards.GetPlayerAsync(own)).StatusCode, 404);

    // Submits a score and reads the player's own entry back, since the checks are about what the
    // board keeps and not about what was sent.
    const auto submit = [&](float score, std::string nick) {
        LeaderboardSetRequest request{{}, "stage", score, R"({"nick":")" + nick + R"("})"};
        Await(boards.SetPlayerAsync(request));
        const auto entry = Await(boards.GetPlayerAsync(own)).Response.value();
        return std::tuple(entry.Rank, entry.Score, entry.Nickname);
    };
    // The rival from the seeds has 10 as well. On a tie the earlier score stays ahead, so ada is
    // second.
    EXPECT_EQ(submit(10, "A"), std::tuple(2, 10.f, "A")) << "the rival was there first";
    EXPECT_EQ(submit(11, "A"), std::tuple(1, 11.f, "A"));
    // The lower score 3 does not replace the best one, 11, but the new nickname is taken over all
    // the same.
    EXPECT_EQ(submit(3, "B"), std::tuple(1, 11.f, "B"));

    DriftmarkLikeRequest like{{}, "bot-1"};
    // The seeds give the bot 4 likes, so one more makes 5. The board must show the same count
    // below.
    EXPECT_EQ(Await(ada.Api<Driftmark_LikeClient>().LikeAsync(like)).Response.value().LikeCount, 5);
    LeaderboardListRequest top{{}, "stage", std::nullopt, 100};
    const auto entries = Await(boards.ListPlayerAsync(top)).Response.value().Items;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].PlayerId, adaId);
    EXPECT_EQ(entries[1].LikeCount, 5);
}

TEST_P(LocalServer, AcceptsAReceiptOnceAndForItsOwnProduct) {
    LogIn(ada, "ada");
    // The cases run in order on one account. A receipt without a colon is malformed, and the
    // product before the colon must be that of the shop item. The two refusals with "usd_099:t"
    // must not use the receipt up, because it is accepted right after them; its second use is then
    // the duplicate.
    const std::string cases[][3] = {
        {"gems", "usd_099", "400 IAP_RECEIPT_FORMAT_INVALID"},
        {"gems", "usd_999:t", "400 SHOP_IAP_INVALID_ERROR"},
        {"free", "usd_099:t", "400 SHOP_ITEM_NOT_ENABLED"},
        {"none", "usd_099:t", "404 SHOP_ITEM_NOT_FOUND"},
        {"gems", "usd_099:t", "ok"},
        {"gems", "usd_099:t", "409 SHOP_DUPLICATE_ORDER_ID"},
    };
    for (const auto& [shopId, receipt, outcome] : cases) {
        ShopPurchaseWithIapRequest request{{}, shopId, receipt, "", 0.99, "USD"};
        EXPECT_EQ(Outcome(Await(ada.Api<ShopClient>().PurchaseWithIapAsync(request))), outcome);
    }
}

TEST_P(LocalServer, RefusesABadSessionSignatureOrBody) {
    using namespace backend;
    const std::string session = LogIn(ada, "ada").SessionId;
    const auto keys = SessionKeyDerivation::DeriveKeys(session, BackendSettings::Current());
    // These keys are genuine but belong to another session, so the signature test fails on the
    // owner and not on the form.
    const auto bobKeys = SessionKeyDerivation::DeriveKeys(LogIn(bob, "bob").SessionId, BackendSettings::Current());
    const std::string save = AesCryptoService::Encrypt(R"({"playerDatas":{"A":"{}"}})", keys.AesKey);

    // Builds the request by hand, so that session id, body and signing secret can each be wrong on
    // their own. The timestamp 5 is part of the signature and has to equal the header.
    const auto send = [&](const std::string& id, const std::string& body, const std::string& secret) {
        const platform::HttpHeaders headers{
            {"x-session-id", id}, {"x-timestamp", "5"}, {"x-signature", HmacService::Sign(body, 5, secret)}};
        // The result of the first Poll is dereferenced at once, so the answer must be ready by
        // then. Both services are created with Stepped pacing.
        auto answer =
            *platform::WebService::Current().Start({"POST", url + "/api/player-data/set", headers, body})->Poll();
        // An answer with a signature has an encrypted body; one without, such as a plain error, is
        // parsed as it came.
        if (answer.Headers.Contains("x-signature")) answer.Body = AesCryptoService::Decrypt(answer.Body, keys.AesKey);
        return std::to_string(answer.Status) + " " +
               base::Json::Parse(answer.Body)["errorInfo"]["errorType"].ToString();
    };
    EXPECT_EQ(send(support::kSessionId, save, keys.HmacSecret), "401 SESSION_INVALID");
    EXPECT_EQ(send(session, save, bobKeys.HmacSecret), "401 HMAC_SIGNATURE_INVALID");
    // The signature is made over the shortened text, so it passes, and the request gets as far as
    // decryption. The next case passes decryption too and fails on the JSON.
    EXPECT_EQ(send(session, save.substr(1), keys.HmacSecret), "400 AES_DECRYPT_FAILED");
    EXPECT_EQ(send(session, AesCryptoService::Encrypt("{", keys.AesKey), keys.HmacSecret), "400 VALIDATION_FAILED");
    EXPECT_EQ(Load(ada), Save());
    // Success has no error type, hence the empty text after the status. It also proves that the
    // refusals above came from the one part that was changed each time.
    EXPECT_EQ(send(session, save, keys.HmacSecret), "200 ");
}

using InProcess = ServerFixture;

TEST_F(InProcess, AnswersOnTheNextFrameAndExpiresMail) {
    ServeInProcess();
    LogIn(ada, "ada");
    const auto saving = Store(ada, {{"A", "{}"}});
    // In process an answer is delivered by the next Step, not during the call, so callers meet the
    // same asynchronous order as with a network.
    EXPECT_FALSE(saving.IsCompleted());
    engine.Step();
    EXPECT_TRUE(saving.IsCompleted());

    // The clock moves by 24 * 3,600,000 ms, one day, which is the ValidDays of the welcome mail.
    // The end of that day already counts as expired.
    engine.ShiftWallClock(24 * 3'600'000);
    PostActionRequest post{{}, 1};
    EXPECT_EQ(Outcome(Await(ada.Api<Driftmark_PostClient>().ClaimRewardAsync(post))), "400 POST_EXPIRED");
}

// Each assignment replaces the whole Switches value, so whatever the previous step switched on
// goes back to its default.
TEST_F(InProcess, MisbehavesAsItsSwitchesSay) {
    ServeInProcess();
    LogIn(ada, "ada");
    *switches = {.IsUnderMaintenance = true, .Update = AppUpdate::Forced};
    const auto versions = Await(ada.Api<LobbyClient>().CheckVersionAsync()).Response.value();
    EXPECT_TRUE(versions.IsUnderMaintenance);
    EXPECT_EQ(versions.UpdateStatus, UpdateStatus::FORCE);

    *switches = {.IsDown = true};
    EXPECT_EQ(Outcome(Await(Store(ada, {{"A", "{}"}}))), "0 Connection error: Cannot connect to the server");
    EXPECT_FALSE(platform->IsReachable());

    *switches = {.FailingRoutes = {{"/api/player-data/set", {.Times = 1}}}};
    // Times = 1 uses the failure up on the first call, so the second one succeeds. The load
    // afterwards shows that the failed save stored nothing.
    EXPECT_EQ(Outcome(Await(Store(ada, {{"A", "{}"}}))), "500 INTERNAL_ERROR");
    EXPECT_EQ(Outcome(Await(Store(ada, {{"B", "{}"}}))), "ok");
    EXPECT_EQ(Load(ada), (Save{{"B", "{}"}}));

    *switches = {.DelaySeconds = 301};
    // Await gets 310, more than the delay of 301 seconds, so it is the client's timeout that ends
    // the call and not the limit of the wait.
    EXPECT_EQ(Outcome(Await(Store(ada, {{"A", "{}"}}), 310)), "0 Connection error: Request timeout");
}

TEST(InProcessEnd, FinishesTheSavesThatWereSent) {
    support::TestPlatform platform;
    // One run of the program: engine, server and client are built here and destroyed on return.
    // The platform lives outside, so the second run finds the data folder of the first.
    const auto play = [](const auto& act) {
        Engine engine;
        InProcessServer::Install(WebPacing::Stepped);
        TestNetClient client;
        client.Startup(TestNetClient::ConfigFor("http://local-server.invalid"));
        AuthenticateRequest login{{}, {{{}, "ada", AuthPlatform::Guest}}};
        client.Api<AuthClient>().AuthenticateAsync(login).Forget();
        engine.Step();
        act(engine, client.Api<PlayerDataClient>());
    };
    play([](Engine&, const PlayerDataClient& saves) {
        // Nothing waits for these saves and no further frame runs, so they have to be finished
        // while the run shuts down. They must also keep their order, or the next run would not
        // find 20.
        for (int n = 1; n <= 20; ++n) {
            PlayerDataSetRequest request{{}, {{"A", R"({"n":)" + std::to_string(n) + "}"}}};
            saves.SetAsync(request).Forget();
        }
    });
    play([](Engine& engine, const PlayerDataClient& saves) {
        const auto loading = saves.ListAsync({"A"});
        engine.Step();
        EXPECT_EQ(loading.Result().Response.value().ItemList.at(0).Data, R"({"n":20})");
    });
    using std::filesystem::perms;
    EXPECT_EQ(status(platform->DataPath() / "accounts").permissions(), perms::owner_read | perms::owner_write);
}

TEST(ServedContent, ReadsWhatThePackerMakes) {
    // Reads the real packed content, so the packer must have run before this test.
    support::TestPlatform platform(support::PackedContentFolder());
    const ServerConfig config = ServerConfig::OfThisPlatform(support::PackedContentFolder());
    EXPECT_GE(config.Served.Language.Version, 1);
    EXPECT_TRUE(base::Json::Parse(config.Served.Levels.at("TStage_NORMAL").at(1).Text).Size() > 0);
    EXPECT_THAT(config.LoadShopProducts(),
                testing::Contains(testing::Pair(testing::_, testing::StartsWith("quellspire."))));
}

TEST(Seeds, NameEveryRivalAsABot) {
    support::TestPlatform platform;
    const Seeds seeds = ServerConfig::OfThisPlatform().Seeds;
    EXPECT_FALSE(seeds.WelcomeMail.empty());
    EXPECT_FALSE(seeds.Rivals.empty());
    for (const auto& rival : seeds.Rivals) EXPECT_THAT(rival.Profile["nick"].ToString(), testing::StartsWith("Bot "));
}

}  // namespace
}  // namespace local_server
