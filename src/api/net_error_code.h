/*
 * Gives names to the error texts of the server, so that callers can compare against a constant
 * instead of repeating a literal. Each value is spelled like its constant, and within each group
 * the names are sorted. The inline constants can be included in many source files without a clash
 * at link time. They are string views, which a switch cannot take, so a handler has to compare
 * them or look them up. The clients' Operation tables show which HTTP status some of them come
 * with.
 */
#pragma once

#include <string_view>

/// The reasons for which the server refuses a call, as they arrive in `ErrorInfo::ErrorType`.
namespace api::NetErrorCode {

// General
inline constexpr std::string_view CONFLICT = "CONFLICT";
// The documented 403 answers of the leaderboard calls carry a PLAYER_RANK text instead, so a check
// for this value does not match them.
inline constexpr std::string_view FORBIDDEN = "FORBIDDEN";
inline constexpr std::string_view IDEMPOTENCY_IN_PROGRESS = "IDEMPOTENCY_IN_PROGRESS";
inline constexpr std::string_view INTERNAL_ERROR = "INTERNAL_ERROR";
// Compare whole texts: USER_NOT_FOUND, POST_NOT_FOUND and others end with the same words, and a
// search for part of the text would match them too.
inline constexpr std::string_view NOT_FOUND = "NOT_FOUND";
// Answers a player-data upload whose body is over 1 MB, with status 413. Sending the same body
// again does not help; it has to be made smaller or split by category.
inline constexpr std::string_view REQUEST_BODY_TOO_LARGE = "REQUEST_BODY_TOO_LARGE";
/// The server's disk is full. Nothing of the call was stored, and what was stored before is kept.
inline constexpr std::string_view STORAGE_FULL = "STORAGE_FULL";
inline constexpr std::string_view TOO_MANY_REQUESTS = "TOO_MANY_REQUESTS";
inline constexpr std::string_view UNAUTHORIZED = "UNAUTHORIZED";
inline constexpr std::string_view VALIDATION_FAILED = "VALIDATION_FAILED";

// Request protection
inline constexpr std::string_view AES_DECRYPT_FAILED = "AES_DECRYPT_FAILED";
inline constexpr std::string_view HMAC_HEADERS_MISSING = "HMAC_HEADERS_MISSING";
inline constexpr std::string_view HMAC_SESSION_MALFORMED = "HMAC_SESSION_MALFORMED";
inline constexpr std::string_view HMAC_SIGNATURE_INVALID = "HMAC_SIGNATURE_INVALID";
inline constexpr std::string_view HMAC_TIMESTAMP_EXPIRED = "HMAC_TIMESTAMP_EXPIRED";
inline constexpr std::string_view HMAC_TIMESTAMP_INVALID = "HMAC_TIMESTAMP_INVALID";
inline constexpr std::string_view SESSION_ID_MISSING = "SESSION_ID_MISSING";
inline constexpr std::string_view SESSION_INVALID = "SESSION_INVALID";
inline constexpr std::string_view SESSION_SUPERSEDED = "SESSION_SUPERSEDED";
inline constexpr std::string_view SESSION_UID_MISSING = "SESSION_UID_MISSING";

// Login and accounts
inline constexpr std::string_view AUTH_PLATFORM_CONFLICT = "AUTH_PLATFORM_CONFLICT";
// Starts with the whole text of AUTH_PLATFORM_CONFLICT, so a prefix test for that one would catch
// this one as well.
inline constexpr std::string_view AUTH_PLATFORM_CONFLICT_USER_INACTIVE = "AUTH_PLATFORM_CONFLICT_USER_INACTIVE";
inline constexpr std::string_view AUTH_PLATFORM_LIST_EMPTY = "AUTH_PLATFORM_LIST_EMPTY";
inline constexpr std::string_view AUTH_STALE_CLIENT_TIMESTAMP = "AUTH_STALE_CLIENT_TIMESTAMP";
inline constexpr std::string_view USER_ALREADY_PURGED = "USER_ALREADY_PURGED";
inline constexpr std::string_view USER_ALREADY_UNREGISTERED = "USER_ALREADY_UNREGISTERED";
inline constexpr std::string_view USER_BANNED = "USER_BANNED";
inline constexpr std::string_view USER_INACTIVE = "USER_INACTIVE";
// The player calls answer with it too, with status 404, and there it means that the character was
// not found.
inline constexpr std::string_view USER_NOT_FOUND = "USER_NOT_FOUND";
// The opposite of USER_ALREADY_UNREGISTERED and easy to misread because of the double negative:
// here the account is still registered.
inline constexpr std::string_view USER_NOT_UNREGISTERED = "USER_NOT_UNREGISTERED";

// Facebook token verification
inline constexpr std::string_view FACEBOOK_OIDC_CONFIG_FETCH_FAILED = "FACEBOOK_OIDC_CONFIG_FETCH_FAILED";
inline constexpr std::string_view FACEBOOK_OIDC_JWKS_URI_MISSING = "FACEBOOK_OIDC_JWKS_URI_MISSING";
inline constexpr std::string_view FACEBOOK_OIDC_JWT_FORMAT_INVALID = "FACEBOOK_OIDC_JWT_FORMAT_INVALID";
inline constexpr std::string_view FACEBOOK_OIDC_KEYS_MISSING = "FACEBOOK_OIDC_KEYS_MISSING";
inline constexpr std::string_view FACEBOOK_OIDC_KEY_NOT_FOUND = "FACEBOOK_OIDC_KEY_NOT_FOUND";
inline constexpr std::string_view FACEBOOK_OIDC_KID_MISSING = "FACEBOOK_OIDC_KID_MISSING";
inline constexpr std::string_view FACEBOOK_OIDC_NONCE_MISMATCH = "FACEBOOK_OIDC_NONCE_MISMATCH";
inline constexpr std::string_view FACEBOOK_OIDC_VERIFY_FAILED = "FACEBOOK_OIDC_VERIFY_FAILED";

// Players and game servers
inline constexpr std::string_view NICKNAME_CONFLICT = "NICKNAME_CONFLICT";
inline constexpr std::string_view NICKNAME_RESERVED = "NICKNAME_RESERVED";
// One of several causes of a 400 from player delete; the others include a wrong owner and the last
// character of an account.
inline constexpr std::string_view PLAYER_ALREADY_DELETED = "PLAYER_ALREADY_DELETED";
inline constexpr std::string_view SERVER_NOT_JOINABLE = "SERVER_NOT_JOINABLE";
inline constexpr std::string_view SERVER_UNDER_MAINTENANCE = "SERVER_UNDER_MAINTENANCE";

// Leaderboards
inline constexpr std::string_view INVALID_LEADERBOARD_SCORE = "INVALID_LEADERBOARD_SCORE";
inline constexpr std::string_view INVALID_WEEK_ID = "INVALID_WEEK_ID";
// Answers a score submission with 403 when the board is closed to writing, for example after its
// results are settled.
inline constexpr std::string_view PLAYER_RANK_READONLY = "PLAYER_RANK_READONLY";
// Concerns the two reads of a board, where PLAYER_RANK_READONLY concerns the write.
inline constexpr std::string_view PLAYER_RANK_READ_RESTRICTED = "PLAYER_RANK_READ_RESTRICTED";

// Mail
inline constexpr std::string_view POST_ALREADY_REWARDED = "POST_ALREADY_REWARDED";
inline constexpr std::string_view POST_EXPIRED = "POST_EXPIRED";
inline constexpr std::string_view POST_NOT_FOUND = "POST_NOT_FOUND";
// Comes with 400, as POST_EXPIRED does, so the status alone does not tell a mail without rewards
// from one that is too old.
inline constexpr std::string_view POST_NO_REWARDS = "POST_NO_REWARDS";
// Comes with 500: the fault is in the mail's reward data, not in the request.
inline constexpr std::string_view POST_REWARDS_MALFORMED = "POST_REWARDS_MALFORMED";

// Coupons
inline constexpr std::string_view COUPON_ALREADY_USED = "COUPON_ALREADY_USED";
inline constexpr std::string_view COUPON_DELETED = "COUPON_DELETED";
inline constexpr std::string_view COUPON_EXPIRED = "COUPON_EXPIRED";
inline constexpr std::string_view COUPON_NOT_ACTIVE = "COUPON_NOT_ACTIVE";
inline constexpr std::string_view COUPON_NOT_AVAILABLE = "COUPON_NOT_AVAILABLE";
inline constexpr std::string_view COUPON_NOT_FOUND = "COUPON_NOT_FOUND";
inline constexpr std::string_view COUPON_REWARDS_MALFORMED = "COUPON_REWARDS_MALFORMED";

// Shop and store purchases
inline constexpr std::string_view IAP_CONFIG_INVALID = "IAP_CONFIG_INVALID";
inline constexpr std::string_view IAP_INVALID_STORE = "IAP_INVALID_STORE";
inline constexpr std::string_view IAP_RECEIPT_FORMAT_INVALID = "IAP_RECEIPT_FORMAT_INVALID";
inline constexpr std::string_view IAP_RECEIPT_SIGNATURE_INVALID = "IAP_RECEIPT_SIGNATURE_INVALID";
inline constexpr std::string_view IAP_RECEIPT_VERIFY_FAILED = "IAP_RECEIPT_VERIFY_FAILED";
inline constexpr std::string_view IAP_STORE_UNSUPPORTED = "IAP_STORE_UNSUPPORTED";
inline constexpr std::string_view SHOP_DUPLICATE_ORDER_ID = "SHOP_DUPLICATE_ORDER_ID";
inline constexpr std::string_view SHOP_IAP_INVALID_ERROR = "SHOP_IAP_INVALID_ERROR";
inline constexpr std::string_view SHOP_ITEM_NOT_ENABLED = "SHOP_ITEM_NOT_ENABLED";
inline constexpr std::string_view SHOP_ITEM_NOT_FOUND = "SHOP_ITEM_NOT_FOUND";

// Game-data downloads
inline constexpr std::string_view SPEC_SNAPSHOT_NOT_READY = "SPEC_SNAPSHOT_NOT_READY";
inline constexpr std::string_view SPEC_VERSION_INVALID = "SPEC_VERSION_INVALID";

// Chat
inline constexpr std::string_view CHAT_BLOCK_LEDGER_NOT_DEFAULT = "CHAT_BLOCK_LEDGER_NOT_DEFAULT";
inline constexpr std::string_view CHAT_MESSAGE_NOT_FOUND = "CHAT_MESSAGE_NOT_FOUND";
// A handler has to check this and CHAT_MESSAGE_NOT_FOUND apart from the general NOT_FOUND, whose
// text equals neither.
inline constexpr std::string_view CHAT_ROOM_NOT_FOUND = "CHAT_ROOM_NOT_FOUND";

// Friends and contacts
inline constexpr std::string_view CONTACT_DISCOVER_RATE_LIMIT_EXCEEDED = "CONTACT_DISCOVER_RATE_LIMIT_EXCEEDED";
inline constexpr std::string_view PHONE_ALREADY_REGISTERED = "PHONE_ALREADY_REGISTERED";

}  // namespace api::NetErrorCode
