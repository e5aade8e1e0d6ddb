/*
 * Ties the members of the shared post records to their JSON names. Each `Fields` hands the list a
 * name, the member and a presence mark, then gives it `AdditionalProperties` for members it does
 * not name. Renaming a C++ member changes nothing on the wire, but changing a string does.
 */
#include "api/post_records.h"

namespace api {

using enum base::Presence;

void PostListRequest::Fields(base::FieldList& fields) {
    fields("cursor", Cursor, Optional);
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void PostActionRequest::Fields(base::FieldList& fields) {
    fields("postId", PostId, Required);
    fields.Extensions(AdditionalProperties);
}

void PostRewardAllRequest::Fields(base::FieldList& fields) {
    // An unset `PostIds` and an empty list are different values, since the member is an optional
    // vector.
    fields("postIds", PostIds, Optional);
    fields.Extensions(AdditionalProperties);
}

void PostRewardFailure::Fields(base::FieldList& fields) {
    fields("postId", PostId, Required);
    fields("reason", Reason, Required);
    fields.Extensions(AdditionalProperties);
}

void PostContentLangKey::Fields(base::FieldList& fields) {
    fields("titleKey", TitleKey, Required);
    fields("contentKey", ContentKey, Required);
    fields.Extensions(AdditionalProperties);
}

void PostContentText::Fields(base::FieldList& fields) {
    fields("language", Language, Required);
    fields("title", Title, Required);
    fields("message", Message, Required);
    fields.Extensions(AdditionalProperties);
}

}  // namespace api
