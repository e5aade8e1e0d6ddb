/*
 * Declares the calls that register the player's own hashed number, find friends among hashed
 * contacts, and list the friends. The first two take hashes that the caller has already made.
 * Finding and listing answer with the same message, so one piece of code can show both.
 */
#pragma once

#include "api/api_client.h"
#include "base/enum.h"

/// Finding friends by the hashes of their phone numbers, each 64 hex digits.
namespace api {

QS_ENUM(FriendItemSource, CONTACTS);
// Kept in the enum's namespace, where argument-dependent lookup finds it for generic code.
std::string_view WireName(FriendItemSource value);

struct RegisterPhoneRequest : backend::RequestBase {
    std::optional<std::string> HashedPhone;

    void Fields(base::FieldList& fields);
};

struct RegisterPhoneResponse : backend::ResponseBase {
    bool Registered = false;

    void Fields(base::FieldList& fields);
};

struct DiscoverFriendsRequest : backend::RequestBase {
    std::vector<std::string> HashedPhones;

    void Fields(base::FieldList& fields);
};

struct FriendItem : backend::MessageBase {
    std::int64_t Uid = 0;
    std::optional<std::string> Nickname;
    // The braces give the zero value until a reply is read, so the member is never uninitialised.
    FriendItemSource Source{};

    void Fields(base::FieldList& fields);
};

// `SocialFriendListResponse` is an alias of this, so a field added for one call appears in the
// other as well.
struct DiscoverFriendsResponse : backend::ResponseBase {
    std::vector<FriendItem> Friends;

    void Fields(base::FieldList& fields);
};

using SocialFriendListResponse = DiscoverFriendsResponse;

class SocialClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<RegisterPhoneResponse> RegisterPhoneAsync(RegisterPhoneRequest& body, CancellationToken token = {}) const;
    Reply<DiscoverFriendsResponse> DiscoverFromContactsAsync(DiscoverFriendsRequest& body,
                                                             CancellationToken token = {}) const;
    Reply<SocialFriendListResponse> ListFriendsAsync(CancellationToken token = {}) const;
};

}  // namespace api
