/*
 * Declares the messages of the realtime chat connection and the two functions that turn server
 * frames into JSON and back. What goes to the server is described by plain records, with the
 * operation as an enum or as text. What comes from it is held in `ServerChatFrame`, a variant
 * whose first alternative, `OutboundChatFrame`, is the fallback and must stay first, since a
 * default-constructed variant holds it. A new kind of server frame needs its struct, its `Fields`
 * and a place in that variant.
 */
#pragma once

#include <variant>

#include "api/records/chat_records.h"
#include "base/enum.h"

/// The chat frames of the realtime gateway. "Inbound" goes to the server and "outbound" comes from it.
namespace api {

QS_ENUM(ChatInboundOp, Subscribe, Send, Chat_unsubscribe);
std::string_view WireName(ChatInboundOp value);

QS_ENUM(ChatRoomMemberAction, Join, Leave);
std::string_view WireName(ChatRoomMemberAction value);

// Underscores stand where the wire name has dots, which an identifier cannot contain:
// `Room_member_changed` is "room.member.changed". Reordering these means reordering the list in
// `WireName` as well.
QS_ENUM(ChatOutboundType, Message, Subscribed, Unsubscribed, Room_members_snapshot, Room_member_changed, Pong, Error);
std::string_view WireName(ChatOutboundType value);

struct RealtimeInboundFrame : backend::MessageBase {
    std::optional<std::string> Op;

    void Fields(base::FieldList& fields);
};

// Holds the members of `ChatSubscribeRequest` and `ChatSendRequest` together, plus the operation.
// Its members are optional because a subscribe has no message and a send has no join token.
struct InboundChatFrame : backend::MessageBase {
    std::optional<ChatInboundOp> Op;
    std::optional<ChatScope> Scope;
    std::optional<std::string> GroupId;
    std::optional<std::string> TargetPlayerId;
    std::optional<std::string> RoomId;
    std::optional<std::string> JoinToken;
    std::optional<std::string> Message;
    std::optional<base::Bytes> Metadata;

    void Fields(base::FieldList& fields);
};

// Carries no operation of its own. `JoinToken` is what a send lacks, and `RandomChatJoinResponse`
// has a token of the same name next to its room id.
struct ChatSubscribeRequest : backend::MessageBase {
    ChatScope Scope{};
    std::optional<std::string> GroupId;
    std::optional<std::string> TargetPlayerId;
    std::optional<std::string> RoomId;
    std::optional<std::string> JoinToken;

    void Fields(base::FieldList& fields);
};

struct ChatSendRequest : backend::MessageBase {
    ChatScope Scope{};
    std::optional<std::string> GroupId;
    std::optional<std::string> TargetPlayerId;
    std::optional<std::string> RoomId;
    std::optional<std::string> Message;
    std::optional<base::Bytes> Metadata;

    void Fields(base::FieldList& fields);
};

struct RealtimeOutboundFrame : backend::MessageBase {
    std::optional<std::string> Type;

    void Fields(base::FieldList& fields);
};

struct ChatErrorFrame : backend::MessageBase {
    std::optional<std::string> Code;
    std::optional<std::string> Detail;

    void Fields(base::FieldList& fields);
};

struct ChatMessageFrame : backend::MessageBase {
    std::optional<std::string> RoomId;
    std::optional<std::string> Id;
    std::optional<std::string> SenderPlayerId;
    ChatSenderType SenderType{};
    std::optional<std::string> Message;
    std::int64_t Timestamp = 0;
    std::optional<base::Bytes> Metadata;

    void Fields(base::FieldList& fields);
};

struct ChatPongFrame : backend::MessageBase {
    std::int64_t Timestamp = 0;

    void Fields(base::FieldList& fields);
};

// Reports one player's join or leave along with the room's member count, where
// `ChatRoomMembersSnapshotFrame` lists the players themselves.
struct ChatRoomMemberChangedFrame : backend::MessageBase {
    std::optional<std::string> RoomId;
    std::optional<std::string> PlayerId;
    ChatRoomMemberAction Action{};
    int MemberCount = 0;
    int Capacity = 0;

    void Fields(base::FieldList& fields);
};

struct ChatRoomMembersSnapshotFrame : backend::MessageBase {
    std::optional<std::string> RoomId;
    // No list and an empty list are distinct here. `MemberCount` is a member of its own and is not
    // computed from this one.
    std::optional<std::vector<std::string>> PlayerIds;
    int MemberCount = 0;
    int Capacity = 0;

    void Fields(base::FieldList& fields);
};

struct ChatSubscribedFrame : backend::MessageBase {
    std::optional<std::string> RoomId;

    void Fields(base::FieldList& fields);
};

struct ChatUnsubscribedFrame : backend::MessageBase {
    std::optional<std::string> RoomId;

    void Fields(base::FieldList& fields);
};

/// A server frame of no known kind: all its members are in `AdditionalProperties`.
struct OutboundChatFrame : backend::MessageBase {
    void Fields(base::FieldList& fields);
};

/// Any chat frame from the server. Its "type" member is the name of the record.
using ServerChatFrame =
    std::variant<OutboundChatFrame, ChatErrorFrame, ChatMessageFrame, ChatPongFrame, ChatRoomMemberChangedFrame,
                 ChatRoomMembersSnapshotFrame, ChatSubscribedFrame, ChatUnsubscribedFrame>;

base::Json WriteChatFrame(const ServerChatFrame& frame);
/// None for a JSON null.
std::optional<ServerChatFrame> ReadChatFrame(base::Json json);

}  // namespace api
