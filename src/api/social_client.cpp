/*
 * Binds the friend calls to their endpoints and maps their messages to wire names. A client method
 * passes its constant `Operation` and the caller's request to `Call`. Nothing here hashes, splits
 * or checks phone numbers: they go out as the caller gives them, and the server refuses what
 * breaks its rules.
 */
#include "api/social_client.h"

#include "api/api_call.h"

namespace api {
namespace {

// A 409 means that another account holds the number, so sending the same hash again does not help.
const Operation kRegisterPhone{
    .Method = "POST",
    .Path = "api/social/phone",
    .Errors = {{400, "해시 형식 오류 (64자리 hex string 아님)"}, {409, "다른 계정에 이미 등록된 전화번호"}},
};

// The server takes from 1 to 500 hashes in one call. A caller with 1200 contacts needs three
// calls, of 500, 500 and 200, and one with no contacts must make none.
const Operation kDiscoverFromContacts{
    .Method = "POST",
    .Path = "api/social/contacts/discover",
    .Errors = {{400, "입력값 검증 실패 (빈 목록, 500건 초과, 해시 형식 오류)"}},
};

const Operation kListFriends{.Method = "GET", .Path = "api/social/friends"};

}  // namespace

using enum base::Presence;

std::string_view WireName(FriendItemSource value) {
    // The names are picked by the enumerator's position, so the list has to keep the order of
    // `FriendItemSource` and grow with it.
    return WireNameAt(value, {"CONTACTS"});
}

void RegisterPhoneRequest::Fields(base::FieldList& fields) {
    fields("hashedPhone", HashedPhone, Required);
    fields.Extensions(AdditionalProperties);
}

void RegisterPhoneResponse::Fields(base::FieldList& fields) {
    fields("registered", Registered, Required);
    fields.Extensions(AdditionalProperties);
}

void DiscoverFriendsRequest::Fields(base::FieldList& fields) {
    fields("hashedPhones", HashedPhones, Required);
    fields.Extensions(AdditionalProperties);
}

void FriendItem::Fields(base::FieldList& fields) {
    fields("uid", Uid, Required);
    fields("nickname", Nickname, Optional);
    fields("source", Source, Required);
    fields.Extensions(AdditionalProperties);
}

void DiscoverFriendsResponse::Fields(base::FieldList& fields) {
    fields("friends", Friends, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<RegisterPhoneResponse> SocialClient::RegisterPhoneAsync(RegisterPhoneRequest& body,
                                                              CancellationToken token) const {
    return Call<RegisterPhoneResponse>(&kRegisterPhone, Arguments::Body(body), token);
}

Reply<DiscoverFriendsResponse> SocialClient::DiscoverFromContactsAsync(DiscoverFriendsRequest& body,
                                                                       CancellationToken token) const {
    return Call<DiscoverFriendsResponse>(&kDiscoverFromContacts, Arguments::Body(body), token);
}

Reply<SocialFriendListResponse> SocialClient::ListFriendsAsync(CancellationToken token) const {
    // The account's own friends need no input, so the arguments stay empty.
    return Call<SocialFriendListResponse>(&kListFriends, Arguments(), token);
}

}  // namespace api
