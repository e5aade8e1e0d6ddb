/*
 * Plays the server by hand against the realtime client over a loopback connection. Listeners turn
 * what the client reports into short strings in one list, which Next drains whole, so a comparison
 * also catches surplus events. A test that uses the client sets options first, calls Start, then
 * Accept for each connection. Backoff and the ten-second ping are reached by stepping the engine
 * clock. The last two tests drive the socket and the frame codec directly.
 */
#include <gmock/gmock.h>
#include <openssl/sha.h>

#include "backend/realtime/realtime_client.h"
#include "base/strings.h"
#include "loopback.h"
#include "storage/lz4_size_prefixed_block.h"
#include "support/backend_rig.h"

namespace backend {
namespace {

using namespace std::string_literals;
using base::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string Packed(std::string_view text) {
    return std::string(base::AsText(storage::LZ4SizePrefixedBlock::CompressFromUtf8String(text)));
}

/// The server's side of RFC 6455, for frames of under 126 bytes.
class Gateway : public LoopbackPeer {
public:
    // The top bit marks the last piece of a message, the low four bits its type. kBinaryStart
    // lacks that bit, so a kLastPiece must follow.
    enum Kind : std::uint8_t { kText = 0x81, kBinary = 0x82, kClose = 0x88, kBinaryStart = 0x02, kLastPiece = 0x80 };

    std::string AcceptSocket() {
        const std::string head = AcceptRequest();
        const std::string proof =
            head.substr(head.find("Sec-WebSocket-Key: ") + 19, 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        std::uint8_t digest[SHA_DIGEST_LENGTH];
        SHA1(base::AsBytes(proof).data(), proof.size(), digest);
        Write("HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
              base::ToBase64(digest) + "\r\n\r\n");
        return head;
    }

    // Sizes 126 and 127 would announce a longer length field, hence the limit on the payload.
    void Send(Kind kind, const std::string& payload) { Write(std::string{char(kind), char(payload.size())} + payload); }
    void SendFrame(std::string_view json) { Send(kBinary, Packed(json)); }

    // Returns the next frame whatever its type, so a close or a ping looks like a message here.
    // The size shares its byte with the mask flag, which & 0x7f removes; XOR with the four mask
    // bytes, repeated, restores the payload.
    std::string ReceivePayload() {
        const size_t size = Read(2)[1] & 0x7f;
        const std::string mask = Read(4);
        std::string payload = Read(size);
        for (size_t i = 0; i < size; ++i) payload[i] ^= mask[i % 4];
        return payload;
    }
    std::string ReceiveFrame() {
        return storage::LZ4SizePrefixedBlock::DecompressToUtf8String(base::AsBytes(ReceivePayload()));
    }

    // High byte first: 1000 is 0x03E8 and gives the bytes 03 E8.
    static std::string Status(int code) { return {char(code >> 8), char(code)}; }
    void CloseWith(const std::string& status) {
        Send(kClose, status);
        ReceivePayload();
        Drop();
    }
    std::string AnswerClose() {
        const std::string status = ReceivePayload();
        Send(kClose, status);
        Drop();
        return status;
    }
};

class Realtime : public support::EngineTest {
protected:
    // Options must be set before this call. Session and listeners precede ConnectAsync so that the
    // first handshake carries s1 and no event is lost. The upper-case scheme and trailing slash
    // must still lead to a plain /ws.
    void Start() {
        auto config = support::TestNetClient::ConfigFor("HTTP://" + gateway.Address() + "/");
        config.Realtime = options;
        owner.Startup(config);
        owner.SessionStore()->Save(SessionInfo{"s1"});
        client = owner.Realtime();
        client->OnConnected.AddListener([this] { events.push_back("open"); });
        client->OnDisconnected.AddListener(
            [this](auto code) { events.push_back("closed " + std::to_string(int(code))); });
        client->OnReconnecting.AddListener(
            [this](int attempt) { events.push_back("retry " + std::to_string(attempt)); });
        client->OnAuthenticationLost.AddListener([this] { events.push_back("auth lost"); });
        client->OnMessage.AddListener(
            [this](const RealtimeMessage& message) { events.push_back("got " + message.Type); });
        client->OnTransportError.AddListener([this](const std::string& text) { errors.push_back(text); });
        run = client->ConnectAsync();
    }

    std::string Accept() {
        const std::string head = gateway.AcceptSocket();
        EXPECT_THAT(Next(1), ElementsAre("open"));
        return head;
    }

    std::vector<std::string> Next(size_t count) {
        Pump([&] { return events.size() >= count; });
        return std::exchange(events, {});
    }

    RealtimeClientOptions options{.KeepAliveIntervalSeconds = 0};
    Gateway gateway;
    // Declared ahead of owner, client and run, and so destroyed after them: the client's listeners
    // write here.
    std::vector<std::string> events;
    std::vector<std::string> errors;
    support::TestNetClient owner;
    std::shared_ptr<RealtimeClient> client;
    engine::Task<> run;
};

TEST_F(Realtime, ConnectsPingsRoutesReconnectsAndCloses) {
    Start();
    const auto room = client->Channel("r1");
    room->OnMessage.AddListener([this](const RealtimeMessage& message) { events.push_back("room " + message.Type); });
    room->SetResumeFrame(Json::Parse(R"({"op":"subscribe"})"));
    EXPECT_THAT(Accept(), testing::AllOf(StartsWith("GET /ws "), HasSubstr("x-session-id: s1\r\n")));
    const std::string resume = gateway.ReceiveFrame();
    EXPECT_THAT(resume, testing::MatchesRegex(R"(\{"op":"subscribe","reqId":"[0-9a-f]{32}"\})"));

    engine.Step(10);
    EXPECT_EQ(gateway.ReceiveFrame(), R"({"op":"ping"})");
    // The pong comes 0.25 seconds of engine time after the ping, hence exactly 250 ms. It is
    // counted but not passed on as a message.
    engine.Step(0.25);
    // Only r1 has a channel, so its message goes to the room alone and the one for r2 to the
    // client.
    for (const char* frame : {R"({"type":"pong"})", R"({"type":"a","roomId":"r1"})", R"({"type":"b","roomId":"r2"})"}) {
        gateway.SendFrame(frame);
    }
    EXPECT_THAT(Next(2), ElementsAre("room a", "got b"));
    EXPECT_EQ(std::pair(client->PongCount(), client->LatencyMs()), std::pair(1, 250));

    // A drop without a close frame is 1006. Sending meanwhile reports failure, and after the first
    // delay of one second the resume frame goes out again with the same reqId.
    gateway.Drop();
    EXPECT_THAT(Next(2), ElementsAre("closed 1006", "retry 1"));
    EXPECT_FALSE(Await(room->SendAsync(Json::Object{})).Sent);
    engine.Step(1);
    Accept();
    EXPECT_EQ(gateway.ReceiveFrame(), resume);

    const auto closing = client->CloseAsync();
    EXPECT_EQ(gateway.AnswerClose(), Gateway::Status(1000));
    EXPECT_THAT(Next(1), ElementsAre("closed 1000"));
    Await(closing);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(Realtime, BacksOffAndThenSuspectsTheSession) {
    options.MaxReconnectAttempts = 7;
    gateway.StopListening();
    Start();
    int attempt = 0;
    // The delay doubles up to 30 seconds; the first four add up to 15. Seven retries are allowed,
    // so the eighth failure ends the run.
    for (const double delay : {1, 2, 4, 8, 16, 30, 30}) {
        // The fifth failure is the first that comes 15 seconds into the streak.
        std::vector<std::string> expected = {"closed 1006", "retry " + std::to_string(++attempt)};
        if (attempt == 5) expected.insert(expected.begin() + 1, "auth lost");
        EXPECT_EQ(Next(expected.size()), expected);
        // Stops 0.25 seconds short and pumps until the 21st check, giving a premature retry time
        // to show.
        engine.Step(delay - 0.25);
        int frames = 0;
        Pump([&] { return ++frames > 20; });
        EXPECT_THAT(events, ElementsAre()) << "too early";
        engine.Step(0.25);
    }
    EXPECT_THAT(Next(1), ElementsAre("closed 1006"));
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(Realtime, FollowsTheSession) {
    Start();
    Accept();
    // 1008 counts as a lost session: no retry, and the client rests until another session is
    // saved.
    gateway.CloseWith(Gateway::Status(1008));
    EXPECT_THAT(Next(2), ElementsAre("closed 1008", "auth lost"));
    EXPECT_TRUE(run.IsCompleted());

    owner.SessionStore()->Save(SessionInfo{"s2"});
    EXPECT_THAT(Accept(), HasSubstr("x-session-id: s2"));
    owner.SessionStore()->Save(SessionInfo{"s3"});
    gateway.AnswerClose();
    EXPECT_THAT(Next(1), ElementsAre("closed 1000"));
    EXPECT_THAT(Accept(), HasSubstr("x-session-id: s3"));

    gateway.CloseWith(Gateway::Status(1003));
    EXPECT_THAT(Next(1), ElementsAre("closed 1003"));
    owner.SessionStore()->Clear();
    Await(client->ConnectAsync());
    Await(client->ConnectAsync());
    EXPECT_THAT(events, ElementsAre("auth lost"));
}

TEST_F(Realtime, SurvivesBadFrames) {
    const std::string fits = Packed(R"({"type":"whole","padding":"0123456789abcdefghij"})");
    // Exactly the size of the whole message, so its two pieces just fit and one byte more does
    // not.
    options.MaxMessageBytes = fits.size();
    Start();
    Accept();
    gateway.Send(Gateway::kText, "hello");
    // The size prefix has its high byte first: 00 08 00 01 is 524289, one above the limit. The s
    // suffix keeps the zero bytes.
    gateway.Send(Gateway::kBinary, "\0\x08\0\x01x"s);
    gateway.Send(Gateway::kBinary, fits.substr(0, 9));
    gateway.SendFrame("[1]");
    gateway.SendFrame(R"({"type":""})");
    gateway.Send(Gateway::kBinaryStart, fits.substr(0, 9));
    gateway.Send(Gateway::kLastPiece, fits.substr(9));
    // Frames are handled in order, so this one proves that the five before it are done and left
    // the socket open.
    EXPECT_THAT(Next(1), ElementsAre("got whole"));
    EXPECT_THAT(errors,
                ElementsAre("Unexpected text frame from realtime gateway.",
                            "Invalid realtime frame header: uncompressed size 524289.",
                            "Failed to decompress realtime frame (9 bytes).", "Realtime frame is not a JSON object.",
                            "Realtime frame has no type discriminator."));

    gateway.Send(Gateway::kBinaryStart, fits);
    gateway.Send(Gateway::kLastPiece, "x");
    EXPECT_EQ(gateway.AnswerClose(), Gateway::Status(1009));
    EXPECT_THAT(Next(2), ElementsAre("closed 1009", "retry 1"));

    engine.Step(1);
    Accept();
    // A close without a status is reported as 1005. The count is back at 1 since a connection
    // opened in between.
    gateway.CloseWith("");
    EXPECT_THAT(Next(2), ElementsAre("closed 1005", "retry 1"));

    engine.Step(1);
    Accept();
    gateway.Write("\xff\xff\xff\xff");
    gateway.Drop();
    EXPECT_THAT(Next(2), ElementsAre("closed 1006", "retry 1"));
}

TEST_F(Realtime, DropsAPeerThatFallsSilent) {
    options.KeepAliveIntervalSeconds = 0.1f;
    Start();
    Accept();
    // The gateway reads nothing, so the socket's pings go unanswered.
    EXPECT_THAT(Next(2), ElementsAre("closed 1006", "retry 1"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("timeout")));
}

TEST_F(Realtime, GivesUpOnAPeerThatDoesNotAnswerTheClose) {
    Start();
    Accept();
    const auto closing = client->CloseAsync();
    // The client waits about three seconds for the answer. The end is then 1006, without a retry,
    // as the client itself asked to close.
    engine.StepSeconds(2.9);
    EXPECT_FALSE(closing.IsCompleted());
    Await(closing, 0.2);
    EXPECT_THAT(events, ElementsAre("closed 1006"));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Realtime, EndsWithItsOwner) {
    Start();
    Accept();
    // Keeps only a weak reference, so its expiry shows that neither owner nor run holds the client
    // any more.
    const std::weak_ptr<RealtimeClient> weak = std::exchange(client, nullptr);
    owner.Shutdown();
    Await(run);
    engine.Step();
    EXPECT_TRUE(weak.expired());
}

TEST_F(Realtime, BoundsTheQueueForAPeerThatDoesNotRead) {
    const auto socket = std::make_shared<WebSocket>("ws://" + gateway.Address());
    socket->OnError.AddListener([this](const std::string& text) { errors.push_back(text); });
    const auto connection = socket->Connect();
    gateway.AcceptSocket();
    Pump([&] { return socket->State() == WebSocketState::Open; });

    // Leaves room for two more bytes: "a" fits, the eight of "too much" are refused at once.
    const auto stuck = socket->Send(std::string(WebSocket::kMaxQueuedBytes - 2, 'x'));
    const auto behind = socket->Send("a");
    EXPECT_FALSE(socket->Send("too much").Result());
    gateway.Drop();
    Pump([&] { return connection.IsCompleted() && behind.IsCompleted(); });
    // Both sends fail, yet one message is reported as discarded: the first was already being
    // written and only "a" was waiting.
    EXPECT_FALSE(stuck.Result() || behind.Result());
    EXPECT_THAT(errors, testing::Contains(HasSubstr("(대기 중이던 전송 메시지 1건 폐기됨)")));
}

TEST(RealtimeFrames, AreLimitedByTheirUtf8Size) {
    // The 13 are nine bytes before the text, two for é and two after it. With é the frame has one
    // character fewer than bytes, so counting characters would let 524289 bytes pass.
    const auto frameOf = [](size_t bytes) { return Json(Json::Object{{"type", "é" + std::string(bytes - 13, 'x')}}); };
    EXPECT_EQ(RealtimeFrameCodec::Decode(RealtimeFrameCodec::Encode(frameOf(524'288))).Frame, frameOf(524'288));
    EXPECT_THROW(RealtimeFrameCodec::Encode(frameOf(524'289)), std::length_error);
    // Four x bytes would also be far too large a size prefix, so this message shows that the wire
    // size is checked first.
    EXPECT_THAT([] { RealtimeFrameCodec::Decode(std::string(526'365, 'x')); },
                testing::ThrowsMessage<std::exception>("Realtime frame exceeds wire limit: 526365 bytes."));
}

}  // namespace
}  // namespace backend
