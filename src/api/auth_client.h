/*
 * Declares the records and the client for sessions and accounts. A caller fills a request record,
 * passes it to a client method and awaits a result that holds the answer or the failure. Each
 * record binds its members to JSON keys in `Fields`. `UserInactiveResponse` is not the answer of
 * any method: it is the form against which the 400 bodies of create and authenticate are checked.
 */
#pragma once

#include "api/api_client.h"
#include "base/enum.h"

/// Logging in, and the platform identities that belong to an account.
namespace api {

QS_ENUM(AuthPlatform, Google, Gpgs, Apple, GameCenter, Facebook, Guest, Amazon);
std::string_view WireName(AuthPlatform value);

struct AuthPlatformDto : backend::MessageBase {
    std::optional<std::string> AuthId;
    // Has no unset state: it starts as `Google`, the first enumerator, so any other platform must
    // be set explicitly.
    AuthPlatform Platform{};

    void Fields(base::FieldList& fields);
};

struct AuthenticateRequest : backend::RequestBase {
    std::vector<AuthPlatformDto> AuthPlatformList;

    void Fields(base::FieldList& fields);
};

using RestoreRequest = AuthenticateRequest;

struct CreateAuthRequest : backend::RequestBase {
    std::optional<std::string> AuthId;
    AuthPlatform Platform{};

    void Fields(base::FieldList& fields);
};

// The session that both authenticating and refreshing give.
struct AuthenticateResponse : backend::ResponseBase {
    std::string SessionId;
    std::int64_t Uid = 0;
    std::string PlayerId;
    int ServerId = 0;
    std::string CountryCode;
    std::int64_t ExpiresAt = 0;  ///< Unix seconds.
    bool IsNewUser = false;
    bool IsDeviceIdChanged = false;

    void Fields(base::FieldList& fields);
};

// Has the same two keys as `AuthPlatformDto`, but is read from an answer, so its text is a plain
// string.
struct AuthDataResponse : backend::ResponseBase {
    std::string AuthId;
    AuthPlatform Platform{};

    void Fields(base::FieldList& fields);
};

struct PurgeSchedule : backend::MessageBase {
    std::int64_t ScheduledAt = 0;

    void Fields(base::FieldList& fields);
};

/// The error body of an account that waits to be deleted for good.
struct UserInactiveResponse : ErrorResponseBody {
    // The type is qualified because the member takes the same name within this struct. Empty when
    // the error is not about a pending deletion.
    std::optional<api::PurgeSchedule> PurgeSchedule;

    void Fields(base::FieldList& fields);
};

struct VerifyFacebookOidcTokenRequest : backend::RequestBase {
    std::optional<std::string> Token;
    std::optional<std::string> Nonce;

    void Fields(base::FieldList& fields);
};

struct VerifyFacebookOidcTokenResponse : backend::ResponseBase {
    int Exp = 0;
    std::string Sub;  ///< The Facebook user id.

    void Fields(base::FieldList& fields);
};

using UnregisterResponse = base::OrderedMap<std::string, std::int64_t>;

// Adds no state to its base. Request records are taken by non-const reference because a call
// stamps them.
class AuthClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<VerifyFacebookOidcTokenResponse> VerifyFacebookOidcTokenAsync(VerifyFacebookOidcTokenRequest& body,
                                                                        CancellationToken token = {}) const;
    // Gives no record: the result only tells success or failure.
    Reply<> RestoreAsync(RestoreRequest& body, CancellationToken token = {}) const;
    Reply<AuthenticateResponse> RefreshAsync(CancellationToken token = {}) const;
    Reply<base::Json> CreateAsync(CreateAuthRequest& body, CancellationToken token = {}) const;
    Reply<AuthenticateResponse> AuthenticateAsync(AuthenticateRequest& body, CancellationToken token = {}) const;
    Reply<std::vector<AuthDataResponse>> ListAsync(CancellationToken token = {}) const;
    Reply<UnregisterResponse> UnregisterAsync(CancellationToken token = {}) const;
    Reply<> DeleteAsync(CancellationToken token = {}) const;
};

}  // namespace api
