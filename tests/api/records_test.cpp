/*
 * Pins down which fields the API records require, allow to be null or leave out, by reading JSON
 * text and writing it back. A second test covers how chat frames are told apart by their type
 * name.
 */
#include <gtest/gtest.h>

#include "api/lobby_client.h"
#include "api/post_client.h"
#include "api/records/chat_frames.h"
#include "api/records/inventory_records.h"
#include "api/shop_client.h"

namespace api {
namespace {

/// What is written after reading the text, or "refused".
template <class Record>
std::string Rewritten(std::string_view text) {
    // Covers reading and writing alike, so "refused" does not tell which of the two threw.
    try {
        return base::ToJsonText(base::FromJsonText<Record>(text));
    } catch (const base::JsonError&) {
        return "refused";
    }
}

TEST(ApiRecords, KeepToTheirPresenceRules) {
    // Left without its closing brace, so that the cases can add lastMessage or end the object
    // without it.
    const std::string room =
        R"({"id":"r","type":"direct","members":[],"createdAt":"","unreadCount":0,"lastReadMessageId":null)";
    const std::string post =
        R"({"id":1,"playerId":"p","postStatus":-1,"rewards":[{"itemId":2,"count":3,"metadata":{}}],"createdBy":""})";
    const std::string message =
        R"({"id":"m","senderPlayerId":"p","senderType":"SYSTEM","message":"","timestamp":1,"metadata":"AQI="})";
    // The function pointer lets cases for different record types share one array. Consume items
    // show the main rules: declared fields come first in their own order, the unknown x is kept
    // after them, a null inventoryId is dropped, and a missing count is refused. A room's
    // lastMessage may be null but not absent, whereas an inventory diff's consumes may be absent
    // but not null.
    const struct {
        std::string (*rewrite)(std::string_view);
        std::string text;
        std::string expected;
    } cases[] = {
        {Rewritten<ConsumeItemDto>, R"({"x":[1],"count":2,"itemId":1,"inventoryId":null})",
         R"({"itemId":1,"count":2,"x":[1]})"},
        {Rewritten<ConsumeItemDto>, R"({"itemId":1})", "refused"},
        {Rewritten<InventoryDiffRequest>, R"({"rewards":[]})", R"({"rewards":[]})"},
        {Rewritten<InventoryDiffRequest>, R"({"consumes":null})", "refused"},
        {Rewritten<InventoryListRequest>, "{}", R"({"page":0,"limit":0})"},
        {Rewritten<ShopPurchaseResult>, "{}", "{}"},
        {Rewritten<ShopPurchaseResult>, R"({"extensionResult":null})", "refused"},
        {Rewritten<ChatRoomResponse>, room + R"(,"lastMessage":null})", room + R"(,"lastMessage":null})"},
        {Rewritten<ChatRoomResponse>, room + "}", "refused"},
        {Rewritten<ChatRoomListRequest>, R"({"type":"lobby"})", "refused"},
        {Rewritten<ChatMessageResponse>, message, message},
        {Rewritten<PostItemResponse>, post, post},
        {Rewritten<InboundChatFrame>, R"({"op":"chat.unsubscribe"})", R"({"op":"chat.unsubscribe"})"},
    };
    for (const auto& [rewrite, text, expected] : cases) EXPECT_EQ(rewrite(text), expected) << text;
    // Writing checks presence too, so a record whose required fields were never set throws.
    EXPECT_THROW(base::ToJson(ChatSendRequest()), base::JsonError);
    // JSON insists on the variant, although a query simply leaves it out.
    EXPECT_THROW(base::ToJson(ExperimentAssignmentDto{{}, "k", {}, 2}), base::JsonError);
}

TEST(ChatFrames, AreToldApartByTheExactNameOfTheirKind) {
    // The type is found even after other fields, and is written first.
    const auto pong = ReadChatFrame(base::Json::Parse(R"({"timestamp":5,"type":"ChatPongFrame"})")).value();
    EXPECT_EQ(std::get<ChatPongFrame>(pong).Timestamp, 5);
    EXPECT_EQ(WriteChatFrame(pong).Dump(), R"({"type":"ChatPongFrame","timestamp":5})");

    // Another letter case is an unknown kind: the frame is still read and keeps its fields, but is
    // written under the general name.
    const auto unknown = ReadChatFrame(base::Json::Parse(R"({"type":"chatpongframe","timestamp":5})")).value();
    EXPECT_EQ(WriteChatFrame(unknown).Dump(), R"({"type":"OutboundChatFrame","timestamp":5})");
    EXPECT_FALSE(ReadChatFrame(nullptr));
}

}  // namespace
}  // namespace api
