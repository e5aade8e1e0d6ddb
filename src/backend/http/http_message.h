#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/http/messages.h"
#include "platform/net/http_headers.h"

/// The messages that travel down and up the handler chain.
namespace backend {

namespace HeaderNames {
inline constexpr std::string_view RequestId = "request-id";
inline constexpr std::string_view DeviceId = "device-id";
inline constexpr std::string_view Version = "version";
inline constexpr std::string_view AppBundleName = "app-bundle-name";
inline constexpr std::string_view Store = "store";
inline constexpr std::string_view SyncManifest = "sync-manifest";
inline constexpr std::string_view Signature = "x-signature";
inline constexpr std::string_view SessionId = "x-session-id";
inline constexpr std::string_view Timestamp = "x-timestamp";
inline constexpr std::string_view Accept = "Accept";
inline constexpr std::string_view ContentType = "Content-Type";
}  // namespace HeaderNames

inline constexpr char kJsonType[] = "application/json";
inline constexpr char kBinaryType[] = "application/octet-stream";

namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int Created = 201;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int Conflict = 409;
inline constexpr int PayloadTooLarge = 413;
inline constexpr int InternalServerError = 500;
inline constexpr int ServiceUnavailable = 503;
inline constexpr int InsufficientStorage = 507;

constexpr bool IsSuccess(int status) {
    return status >= 200 && status <= 299;
}
}  // namespace HttpStatus

struct HttpContent {
    std::string Bytes;
    std::string ContentType;
};

struct HttpRequestMessage {
    std::string Method;
    std::string RequestUri;
    platform::HttpHeaders Headers;
    std::optional<HttpContent> Content;
    /// Where the stages note what they learn about this call. It travels with the request, so calls that overlap
    /// never see each other's.
    std::shared_ptr<EnvelopeBox> Envelope = std::make_shared<EnvelopeBox>();
};

struct HttpResponseMessage {
    int StatusCode = 0;
    platform::HttpHeaders Headers;
    HttpContent Content;  ///< Empty, never missing, when the server sent no body.

    bool IsSuccessStatusCode() const { return HttpStatus::IsSuccess(StatusCode); }
};

}  // namespace backend
