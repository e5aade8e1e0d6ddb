/*
 * Gives the chat and announcement records their JSON names and the enums their wire spelling. A
 * record's `Fields` lists name, member and presence mark, and hands over `AdditionalProperties`
 * for members the list does not name. Two records extend another one: they run the base list first
 * and then add their own member. Enum values become text through `WireName`, which picks a string
 * by the enumerator's position.
 */
#include "api/records/chat_records.h"

namespace api {

using enum base::Presence;

// The strings follow the order of the enumerators in the header. Adding or moving one there
// without the same change here would give a wrong name.
std::string_view WireName(ChatReportTargetType value) {
    return WireNameAt(value, {"MESSAGE", "USER", "ROOM"});
}

std::string_view WireName(ChatScope value) {
    // `Team` is "team" here, while the second room type is "group", so the two lists are not
    // interchangeable.
    return WireNameAt(value, {"global", "team", "direct", "room"});
}

std::string_view WireName(FriendReportReason value) {
    return WireNameAt(value, {"ABUSE", "SPAM", "INAPPROPRIATE_NAME", "CHEATING", "OTHER"});
}

std::string_view WireName(ChatRoomType value) {
    return WireNameAt(value, {"global", "group", "direct"});
}

std::string_view WireName(ChatSenderType value) {
    return WireNameAt(value, {"PLAYER", "SYSTEM"});
}

std::string_view WireName(AnnouncementStatus value) {
    return WireNameAt(value, {"active", "inactive", "scheduled"});
}

// The reported player is required even for a MESSAGE or ROOM target, while the ids of message and
// room stay optional whatever the target: the list does not depend on `TargetType`.
void ChatReportRequest::Fields(base::FieldList& fields) {
    fields("targetType", TargetType, Required);
    fields("messageId", MessageId, Optional);
    fields("roomId", RoomId, Optional);
    fields("scope", Scope, Optional);
    fields("reportedPlayerId", ReportedPlayerId, Required);
    fields("reason", Reason, Required);
    fields("detail", Detail, Optional);
    fields.Extensions(AdditionalProperties);
}

void ChatReadRequest::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, Required);
    fields("lastReadMessageId", LastReadMessageId, Required);
    fields.Extensions(AdditionalProperties);
}

void RandomChatJoinRequest::Fields(base::FieldList& fields) {
    fields("topicId", TopicId, Required);
    fields.Extensions(AdditionalProperties);
}

void ChatJoinGroupRequest::Fields(base::FieldList& fields) {
    fields("groupId", GroupId, Required);
    fields.Extensions(AdditionalProperties);
}

void ChatBlockRequest::Fields(base::FieldList& fields) {
    fields("blockedPlayerId", BlockedPlayerId, Required);
    fields.Extensions(AdditionalProperties);
}

void ChatBlockListRequest::Fields(base::FieldList& fields) {
    fields("page", Page, OptionalNonNull);
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ChatRoomListRequest::Fields(base::FieldList& fields) {
    // Lists page, limit and `AdditionalProperties` of this same object, so no second `Extensions`
    // call follows. The call must be qualified, as a plain `Fields(fields)` would call this
    // function again without end.
    ChatBlockListRequest::Fields(fields);
    fields("type", Type, Optional);
}

void ChatMessageListRequest::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, Required);
    fields("cursor", Cursor, Optional);
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ChatReportResponse::Fields(base::FieldList& fields) {
    fields("accepted", Accepted, Required);
    fields.Extensions(AdditionalProperties);
}

void RandomChatJoinResponse::Fields(base::FieldList& fields) {
    fields("roomId", RoomId, Required);
    fields("joinToken", JoinToken, Required);
    fields("memberCount", MemberCount, Required);
    fields("capacity", Capacity, Required);
    fields.Extensions(AdditionalProperties);
}

void RandomChatTopicView::Fields(base::FieldList& fields) {
    fields("topicId", TopicId, Required);
    fields("capacity", Capacity, Required);
    fields.Extensions(AdditionalProperties);
}

void RandomChatTopicListResponse::Fields(base::FieldList& fields) {
    fields("items", Items, Required);
    fields.Extensions(AdditionalProperties);
}

void ChatRoomLastMessageResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("senderPlayerId", SenderPlayerId, Required);
    fields("senderType", SenderType, Required);
    fields("message", Message, Required);
    fields("timestamp", Timestamp, Required);
    fields.Extensions(AdditionalProperties);
}

void ChatMessageResponse::Fields(base::FieldList& fields) {
    // The base list already hands over `AdditionalProperties`, so only the member this record adds
    // follows.
    ChatRoomLastMessageResponse::Fields(fields);
    fields("metadata", Metadata, Optional);
}

void ChatRoomResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("type", Type, Required);
    fields("members", Members, Required);
    fields("createdAt", CreatedAt, Required);
    fields("unreadCount", UnreadCount, Required);
    // This member and the next are PresentNullable, where the other optional members here are
    // Optional or Required. Both are `std::optional`, so a room with no last message has an empty
    // value, not a blank message.
    fields("lastReadMessageId", LastReadMessageId, PresentNullable);
    fields("lastMessage", LastMessage, PresentNullable);
    fields.Extensions(AdditionalProperties);
}

void ChatBlockResponse::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, Required);
    // May be empty, so code that shows a blocked player needs the id as a fallback.
    fields("nickname", Nickname, Optional);
    fields("blockedAt", BlockedAt, Required);
    fields.Extensions(AdditionalProperties);
}

void AnnouncementContentResponse::Fields(base::FieldList& fields) {
    fields("title", Title, Required);
    fields("message", Message, Required);
    fields("language", Language, Required);
    fields.Extensions(AdditionalProperties);
}

void AnnouncementResponse::Fields(base::FieldList& fields) {
    fields("announcementId", AnnouncementId, Required);
    fields("status", Status, Required);
    // May be absent, unlike the start and end, which are required whatever the status, "inactive"
    // included.
    fields("appVersion", AppVersion, Optional);
    fields("startedAt", StartedAt, Required);
    fields("endedAt", EndedAt, Required);
    fields("priority", Priority, Required);
    fields("content", Content, Required);
    fields.Extensions(AdditionalProperties);
}

}  // namespace api
