/*
 * Names the chat frames' members for JSON and picks the right record for a frame from the server.
 * `ReadChatFrame` looks at the "type" member, puts an empty record of that kind into the variant
 * and fills it through that record's `Fields`; `WriteChatFrame` goes the other way and adds "type"
 * itself. The kind is the record's type name, not a wire name of `ChatOutboundType`, so renaming a
 * frame struct changes the format.
 */
#include "api/records/chat_frames.h"

namespace api {

using enum base::Presence;

std::string_view WireName(ChatInboundOp value) {
    // The strings stand in the order of the enumerators, so a new operation needs its string at
    // the same place. `Chat_unsubscribe` is third in both, which gives "chat.unsubscribe".
    return WireNameAt(value, {"subscribe", "send", "chat.unsubscribe"});
}

std::string_view WireName(ChatRoomMemberAction value) {
    return WireNameAt(value, {"join", "leave"});
}

std::string_view WireName(ChatOutboundType value) {
    return WireNameAt(value, {"message", "subscribed", "unsubscribed", "room.members.snapshot", "room.member.changed",
                              "pong", "error"});
}

void RealtimeInboundFrame::Fields(base::FieldList& fields) {
    fields("op", Op, Required);
    fields.Extensions(AdditionalProperties);
}

void InboundChatFrame::Fields(base::FieldList& fields) {
    fields("op", Op, Optional);
    fields("scope", Scope, Optional);
    fields("groupId", GroupId, Optional);
    fields("targetPlayerId", TargetPlayerId, Optional);
    fields("roomId", RoomId, Optional);
    fields("joinToken", JoinToken, Optional);
    fields("message", Message, Optional);
    fields("metadata", Metadata, Optional);
    fields.Extensions(AdditionalProperties);
}

void ChatSubscribeRequest::Fields(base::FieldList& fields) {
    fields("scope", Scope, Required);
    fields("groupId", GroupId, Optional);
    fields("targetPlayerId", TargetPlayerId, Optional);
    fields("roomId", RoomId, Optional);
    fields("joinToken", JoinToken, Optional);
    fields.Extensions(AdditionalProperties);
}

void ChatSendRequest::Fields(base::FieldList& fields) {
    fields("scope", Scope, Required);
    fields("groupId", GroupId, Optional);
    fields("targetPlayerId", TargetPlayerId, Optional);
    fields("roomId", RoomId, Optional);
    fields("message", Message, Required);
    fields("metadata", Metadata, Optional);
    fields.Extensions(AdditionalProperties);
}

void RealtimeOutboundFrame::Fields(base::FieldList& fields) {
    fields("type", Type, Required);
    fields.Extensions(AdditionalProperties);
}

void ChatErrorFrame::Fields(base::FieldList& fields) {
    fields("code", Code, OptionalNonNull);
    fields("detail", Detail, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ChatMessageFrame::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, OptionalNonNull);
    fields("id", Id, OptionalNonNull);
    fields("senderPlayerId", SenderPlayerId, OptionalNonNull);
    fields("senderType", SenderType, OptionalNonNull);
    fields("message", Message, OptionalNonNull);
    fields("timestamp", Timestamp, OptionalNonNull);
    fields("metadata", Metadata, Optional);
    fields.Extensions(AdditionalProperties);
}

void ChatPongFrame::Fields(base::FieldList& fields) {
    fields("timestamp", Timestamp, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ChatRoomMemberChangedFrame::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, OptionalNonNull);
    fields("playerId", PlayerId, OptionalNonNull);
    fields("action", Action, OptionalNonNull);
    fields("memberCount", MemberCount, OptionalNonNull);
    fields("capacity", Capacity, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ChatRoomMembersSnapshotFrame::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, OptionalNonNull);
    fields("playerIds", PlayerIds, OptionalNonNull);
    fields("memberCount", MemberCount, OptionalNonNull);
    fields("capacity", Capacity, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ChatSubscribedFrame::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ChatUnsubscribedFrame::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void OutboundChatFrame::Fields(base::FieldList& fields) {
    fields.Extensions(AdditionalProperties);
}

namespace {

// Listed by no record in `ServerChatFrame`, so it has to be added after writing and taken out
// before reading.
constexpr std::string_view kDiscriminator = "type";

/// An empty frame of the kind with that exact name, or else of no known kind.
template <class... Kinds>
void ChooseKind(std::variant<Kinds...>& frame, std::string_view name) {
    ((name == base::TypeName<Kinds>() ? void(frame = Kinds()) : void()), ...);
}

}  // namespace

base::Json WriteChatFrame(const ServerChatFrame& frame) {
    return std::visit(
        []<class Kind>(const Kind& record) {
            base::Json json = base::ToJson(record);
            // `members` refers into `json`, so the insertion below changes the value returned.
            // Placing it at `begin()` puts the kind ahead of the record's own members: a
            // `ChatPongFrame` with timestamp 5 gives {"type":"ChatPongFrame","timestamp":5}.
            base::Json::Object& members = json.AsObject();
            members.emplace(members.begin(), kDiscriminator, base::TypeName<Kind>());
            return json;
        },
        frame);
}

std::optional<ServerChatFrame> ReadChatFrame(base::Json json) {
    if (json.IsNull()) return std::nullopt;
    // Starts as `OutboundChatFrame`, the variant's first alternative, and stays so when
    // `ChooseKind` finds no matching name.
    ServerChatFrame frame;
    // Must come before the removal below, because the name is read from that member. With
    // "ChatPongFrame" the variant now holds a blank `ChatPongFrame`.
    ChooseKind(frame, json[kDiscriminator].ToString());
    // Left in, the member would count as one the record does not know and land in
    // `AdditionalProperties`.
    json.Remove(kDiscriminator);
    // The lambda is instantiated for each alternative, and the one now held decides whose `Fields`
    // reads the JSON.
    std::visit([&](auto& record) { base::ReadJson(json, record); }, frame);
    return frame;
}

}  // namespace api
