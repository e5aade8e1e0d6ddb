#pragma once

#include "api/common_records.h"

/// What the two mail areas have in common. A post is one mail.
namespace api {

inline constexpr std::string_view kPostExpiredText = "errorType: POST_EXPIRED (Post is expired.)";

inline constexpr std::string_view kPostNotFoundText = "errorType: POST_NOT_FOUND (Post not found.)";

/// Travels as its number.
enum class PostStatus { Invalidated = -1, New = 0, Read = 1, Rewarded = 2 };

struct PostListRequest : backend::RequestBase {
    std::optional<std::int64_t> Cursor;
    int Limit = 0;

    void Fields(base::FieldList& fields);
};

struct PostActionRequest : backend::RequestBase {
    std::int64_t PostId = 0;

    void Fields(base::FieldList& fields);
};

struct PostRewardAllRequest : backend::RequestBase {
    std::optional<std::vector<std::int64_t>> PostIds;

    void Fields(base::FieldList& fields);
};

struct PostRewardFailure : backend::MessageBase {
    std::int64_t PostId = 0;
    std::string Reason;

    void Fields(base::FieldList& fields);
};

/// Keys of the language table. They win over a post's own texts.
struct PostContentLangKey : backend::MessageBase {
    std::string TitleKey;
    std::string ContentKey;

    void Fields(base::FieldList& fields);
};

struct PostContentText : backend::MessageBase {
    std::string Language;
    std::string Title;
    std::string Message;

    void Fields(base::FieldList& fields);
};

/// One post. The two areas differ only in how they write a reward.
template <class Reward>
struct PostItem : backend::MessageBase {
    std::int64_t Id = 0;
    std::string PlayerId;
    api::PostStatus PostStatus = api::PostStatus::New;
    std::vector<Reward> Rewards;
    std::optional<PostContentLangKey> ContentLangKey;
    std::optional<std::vector<PostContentText>> LocalizedContent;
    std::string CreatedBy;
    std::optional<std::string> CreatedAt;  ///< ISO 8601.
    std::optional<std::string> ExpiredAt;  ///< Absent or empty for a post that never expires.

    void Fields(base::FieldList& fields) {
        using enum base::Presence;
        fields("id", Id, Required);
        fields("playerId", PlayerId, Required);
        fields("postStatus", PostStatus, Required);
        fields("rewards", Rewards, Required);
        fields("contentLangKey", ContentLangKey, Optional);
        fields("localizedContent", LocalizedContent, Optional);
        fields("createdBy", CreatedBy, Required);
        fields("createdAt", CreatedAt, Optional);
        fields("expiredAt", ExpiredAt, Optional);
        fields.Extensions(AdditionalProperties);
    }
};

}  // namespace api
