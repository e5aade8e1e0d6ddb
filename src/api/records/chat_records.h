/*
 * Declares the data that chat and announcement calls send and receive, with no behaviour beyond
 * `Fields` and `WireName`. Requests keep text in `std::optional`, so an unset id differs from an
 * empty one; responses use plain strings where the value is required. Lists come in two forms:
 * pages by cursor for messages, and pages by number for rooms, blocks and announcements. Some
 * request names are aliases of one struct, so a member added for one call appears in the other
 * too.
 */
#pragma once

#include "api/common_records.h"
#include "base/enum.h"

/// The records of chat (rooms, messages, reports, blocks) and of announcements.
namespace api {

QS_ENUM(ChatReportTargetType, MESSAGE, USER, ROOM);
std::string_view WireName(ChatReportTargetType value);

QS_ENUM(ChatScope, Global, Team, Direct, Room);
std::string_view WireName(ChatScope value);

using ChatReportScope = ChatScope;

QS_ENUM(FriendReportReason, ABUSE, SPAM, INAPPROPRIATE_NAME, CHEATING, OTHER);
std::string_view WireName(FriendReportReason value);

// Close to `ChatScope` but not convertible by position: `Direct` is third in both, yet the second
// is `Team` there and `Group` here, and a scope can also be `Room`.
QS_ENUM(ChatRoomType, Global, Group, Direct);
std::string_view WireName(ChatRoomType value);

QS_ENUM(ChatSenderType, PLAYER, SYSTEM);
std::string_view WireName(ChatSenderType value);

QS_ENUM(AnnouncementStatus, Active, Inactive, Scheduled);
std::string_view WireName(AnnouncementStatus value);

struct ChatReportRequest : backend::MessageBase {
    // The braces set the enum to its zero value; without them a default-constructed report would
    // hold an indeterminate one.
    ChatReportTargetType TargetType{};
    std::optional<std::string> MessageId;
    std::optional<std::string> RoomId;
    std::optional<ChatReportScope> Scope;
    std::optional<std::string> ReportedPlayerId;
    FriendReportReason Reason{};
    std::optional<std::string> Detail;

    void Fields(base::FieldList& fields);
};

struct ChatReadRequest : backend::MessageBase {
    std::optional<std::string> RoomId;
    std::optional<std::string> LastReadMessageId;

    void Fields(base::FieldList& fields);
};

struct RandomChatJoinRequest : backend::MessageBase {
    std::optional<std::string> TopicId;

    void Fields(base::FieldList& fields);
};

// Also the request for leaving a group, through the alias below. As the two names are one type,
// functions cannot be overloaded on them.
struct ChatJoinGroupRequest : backend::MessageBase {
    std::optional<std::string> GroupId;

    void Fields(base::FieldList& fields);
};

using ChatLeaveGroupRequest = ChatJoinGroupRequest;

struct ChatBlockRequest : backend::MessageBase {
    std::optional<std::string> BlockedPlayerId;

    void Fields(base::FieldList& fields);
};

// Serves three requests: block lists, announcement lists through the alias below, and room lists
// as their base. A member added here reaches all three.
struct ChatBlockListRequest : backend::MessageBase {
    int Page = 0;
    int Limit = 0;

    void Fields(base::FieldList& fields);
};

using AnnouncementListRequest = ChatBlockListRequest;

struct ChatRoomListRequest : ChatBlockListRequest {
    std::optional<ChatRoomType> Type;

    void Fields(base::FieldList& fields);
};

// Pages by cursor instead of by number, to match `ChatMessageListResponse`, which is a
// `CursorPage`.
struct ChatMessageListRequest : backend::MessageBase {
    std::optional<std::string> RoomId;
    std::optional<std::string> Cursor;
    int Limit = 0;

    void Fields(base::FieldList& fields);
};

struct ChatReportResponse : backend::MessageBase {
    bool Accepted = false;

    void Fields(base::FieldList& fields);
};

struct RandomChatJoinResponse : backend::MessageBase {
    std::string RoomId;
    std::string JoinToken;
    int MemberCount = 0;
    int Capacity = 0;

    void Fields(base::FieldList& fields);
};

struct RandomChatTopicView : backend::MessageBase {
    std::string TopicId;
    int Capacity = 0;

    void Fields(base::FieldList& fields);
};

struct RandomChatTopicListResponse : backend::MessageBase {
    std::vector<RandomChatTopicView> Items;

    void Fields(base::FieldList& fields);
};

// Also the base of `ChatMessageResponse`, so a member added here shows up in message lists as well
// as in a room's last message.
struct ChatRoomLastMessageResponse : backend::MessageBase {
    std::string Id;
    std::string SenderPlayerId;
    ChatSenderType SenderType{};
    std::string Message;
    std::int64_t Timestamp = 0;

    void Fields(base::FieldList& fields);
};

struct ChatMessageResponse : ChatRoomLastMessageResponse {
    std::optional<base::Bytes> Metadata;

    void Fields(base::FieldList& fields);
};

struct ChatMessageListResponse : CursorPage<ChatMessageResponse> {};

struct ChatRoomResponse : backend::MessageBase {
    std::string Id;
    ChatRoomType Type{};
    std::vector<std::string> Members;
    std::string CreatedAt;
    int UnreadCount = 0;
    std::optional<std::string> LastReadMessageId;
    std::optional<ChatRoomLastMessageResponse> LastMessage;

    void Fields(base::FieldList& fields);
};

struct ChatRoomListResponse : NumberedPage<ChatRoomResponse> {};

struct ChatBlockResponse : backend::MessageBase {
    std::string PlayerId;
    std::optional<std::string> Nickname;
    std::string BlockedAt;

    void Fields(base::FieldList& fields);
};

struct ChatBlockListResponse : NumberedPage<ChatBlockResponse> {};

struct AnnouncementContentResponse : backend::MessageBase {
    std::string Title;
    std::string Message;
    std::string Language;

    void Fields(base::FieldList& fields);
};

struct AnnouncementResponse : backend::MessageBase {
    std::string AnnouncementId;
    AnnouncementStatus Status{};
    std::optional<std::string> AppVersion;
    std::string StartedAt;
    std::string EndedAt;
    int Priority = 0;
    // A list because an entry carries its own language. Showing the announcement means choosing
    // one entry, and the list can be empty.
    std::vector<AnnouncementContentResponse> Content;

    void Fields(base::FieldList& fields);
};

struct AnnouncementListResponse : NumberedPage<AnnouncementResponse> {};

}  // namespace api
