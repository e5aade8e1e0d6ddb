/*
 * Describes the login, session and account operations as constants and binds each client method to
 * one of them. A method hands its operation, and its request record if it has one, to `Call`,
 * naming the record type to read from the answer. The constants live at namespace scope because a
 * call keeps only a pointer to its operation and uses it again after the answer arrives. The
 * errors listed here add to the common ones, and their texts become the exception messages.
 */
#include "api/auth_client.h"

#include "api/api_call.h"

namespace api {
namespace {

// Used by two operations. A `DeclaredError` only views its text, so the characters have to live as
// long as the operations do.
constexpr std::string_view kNoSessionUid = "세션 UID 없음";

const Operation kVerifyFacebookOidcToken{
    .Method = "POST",
    .Path = "api/auth/verify-facebook-oidc",
    .Errors = {{400, "입력 값 검증 실패 또는 유효하지 않은 토큰"}},
};

// One text covers three causes of a 400. The cause at hand is in the error body, whose parts are
// handed to the exception.
const Operation kRestore{
    .Method = "POST",
    .Path = "api/auth/restore",
    .Errors = {{400,
                "입력 값 검증 실패 / 영구 삭제되어 복구 불가(USER_ALREADY_PURGED) / 탈퇴 신청 상태가 "
                "아님(USER_NOT_UNREGISTERED)"},
               {404, "사용자 정보 없음"}},
};

const Operation kRefresh{
    .Method = "POST",
    .Path = "api/auth/refresh",
    .Errors = {{404, "세션 정보 없음"}},
};

// Only 201 is a success here; a 200 would be reported as an unexpected status. The 400 body is
// checked as a `UserInactiveResponse`, and since purgeSchedule is optional, a plain validation
// error passes that check as well. The 409 has the standard error body.
const Operation kCreate{
    .Method = "POST",
    .Path = "api/auth/create",
    .SuccessStatus = 201,
    .Errors = {{400,
                "입력 값 검증 실패, 또는 errorType=AUTH_PLATFORM_CONFLICT_USER_INACTIVE:\n"
                "연동 대상 플랫폼이 탈퇴(soft delete) 예정 계정에 점유됨 — 표준 에러 필드 + purgeSchedule(영구 삭제 "
                "일정) 동봉 (UserInactiveResponse).\n"
                "클라이언트는 전환 확정 전에 복구(restore)를 유도해야 한다.",
                RequireRecord<UserInactiveResponse>},
               {409, "플랫폼 계정 충돌 (이미 다른 활성 사용자에 등록됨, errorType=AUTH_PLATFORM_CONFLICT)"}},
};

// All causes of a 400 are read as one body type, whether purgeSchedule is filled or null.
const Operation kAuthenticate{
    .Method = "POST",
    .Path = "api/auth/authenticate",
    .Errors =
        {{400,
          "인증 오류. errorType으로 분기:\n"
          "- USER_INACTIVE: 탈퇴 예정 계정 — 표준 에러 필드 + purgeSchedule(영구 삭제 일정) 동봉 "
          "(UserInactiveResponse)\n"
          "- AUTH_PLATFORM_CONFLICT / USER_BANNED / AUTH_STALE_CLIENT_TIMESTAMP: 표준 에러 (purgeSchedule = null)",
          RequireRecord<UserInactiveResponse>}},
};

const Operation kList{
    .Method = "GET",
    .Path = "api/auth/list",
    .Errors = {{404, kNoSessionUid}},
};

const Operation kUnregister{
    .Method = "DELETE",
    .Path = "api/auth/unregister",
    .Errors = {{400, "이미 탈퇴 처리된 사용자"}, {404, "사용자 또는 세션 정보 없음"}},
};

const Operation kDelete{
    .Method = "DELETE",
    .Path = "api/auth/delete",
    .Errors = {{404, kNoSessionUid}},
};

}  // namespace

using enum base::Presence;

// Names are found by position, so they must keep the order of the enumerators: `Apple` is 2 and
// gives "apple". A new enumerator needs its name at the same place, and a value past the end gives
// an empty name.
std::string_view WireName(AuthPlatform value) {
    return WireNameAt(value, {"google", "gpgs", "apple", "gameCenter", "facebook", "guest", "amazon"});
}

void AuthPlatformDto::Fields(base::FieldList& fields) {
    fields("authId", AuthId, Required);
    fields("platform", Platform, Required);
    fields.Extensions(AdditionalProperties);
}

// `RestoreRequest` is an alias of this record, so a change here alters the restore body too.
void AuthenticateRequest::Fields(base::FieldList& fields) {
    fields("authPlatformList", AuthPlatformList, Required);
    fields.Extensions(AdditionalProperties);
}

void CreateAuthRequest::Fields(base::FieldList& fields) {
    fields("authId", AuthId, Required);
    fields("platform", Platform, Required);
    fields.Extensions(AdditionalProperties);
}

// Read for both authenticate and refresh, so a key added here as required is expected from both
// answers.
void AuthenticateResponse::Fields(base::FieldList& fields) {
    fields("sessionId", SessionId, Required);
    fields("uid", Uid, Required);
    fields("playerId", PlayerId, Required);
    fields("serverId", ServerId, Required);
    fields("countryCode", CountryCode, Required);
    fields("expiresAt", ExpiresAt, Required);
    fields("isNewUser", IsNewUser, Required);
    fields("isDeviceIdChanged", IsDeviceIdChanged, Required);
    fields.Extensions(AdditionalProperties);
}

void AuthDataResponse::Fields(base::FieldList& fields) {
    fields("authId", AuthId, Required);
    fields("platform", Platform, Required);
    fields.Extensions(AdditionalProperties);
}

void PurgeSchedule::Fields(base::FieldList& fields) {
    fields("scheduledAt", ScheduledAt, Required);
    fields.Extensions(AdditionalProperties);
}

// The base call already registers the extensions, so they are not registered a second time here.
void UserInactiveResponse::Fields(base::FieldList& fields) {
    ErrorResponseBody::Fields(fields);
    fields("purgeSchedule", PurgeSchedule, Optional);
}

void VerifyFacebookOidcTokenRequest::Fields(base::FieldList& fields) {
    fields("token", Token, Required);
    fields("nonce", Nonce, Required);
    fields.Extensions(AdditionalProperties);
}

void VerifyFacebookOidcTokenResponse::Fields(base::FieldList& fields) {
    fields("exp", Exp, Required);
    fields("sub", Sub, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<VerifyFacebookOidcTokenResponse> AuthClient::VerifyFacebookOidcTokenAsync(VerifyFacebookOidcTokenRequest& body,
                                                                                CancellationToken token) const {
    return Call<VerifyFacebookOidcTokenResponse>(&kVerifyFacebookOidcToken, Arguments::Body(body), token);
}

Reply<> AuthClient::RestoreAsync(RestoreRequest& body, CancellationToken token) const {
    return Call(&kRestore, Arguments::Body(body), token);
}

// There is no record to send, so this POST goes out with an empty body.
Reply<AuthenticateResponse> AuthClient::RefreshAsync(CancellationToken token) const {
    return Call<AuthenticateResponse>(&kRefresh, Arguments(), token);
}

// The answer is passed on as parsed JSON without a record type. A blank or null one is still a
// failure.
Reply<base::Json> AuthClient::CreateAsync(CreateAuthRequest& body, CancellationToken token) const {
    return Call<base::Json>(&kCreate, Arguments::Body(body), token);
}

Reply<AuthenticateResponse> AuthClient::AuthenticateAsync(AuthenticateRequest& body, CancellationToken token) const {
    return Call<AuthenticateResponse>(&kAuthenticate, Arguments::Body(body), token);
}

// The answer is a JSON array at its top level, hence a vector in place of a record.
Reply<std::vector<AuthDataResponse>> AuthClient::ListAsync(CancellationToken token) const {
    return Call<std::vector<AuthDataResponse>>(&kList, Arguments(), token);
}

// The keys of this answer are not fixed by a record; they arrive as names mapped to 64-bit
// numbers.
Reply<UnregisterResponse> AuthClient::UnregisterAsync(CancellationToken token) const {
    return Call<UnregisterResponse>(&kUnregister, Arguments(), token);
}

Reply<> AuthClient::DeleteAsync(CancellationToken token) const {
    return Call(&kDelete, Arguments(), token);
}

}  // namespace api
