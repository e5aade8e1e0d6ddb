#include "backend/security/aes_hmac_handler.h"

#include "backend/http/api_result.h"
#include "backend/http/route_policy.h"
#include "base/format.h"
#include "base/strings.h"

namespace backend {
namespace {

std::int64_t RequestTimestamp(const HttpRequestMessage& request) {
    const auto header = request.Headers.Find(HeaderNames::Timestamp);
    if (!header) throw std::logic_error("x-timestamp header not set. CommonHeaderHandler 가 먼저 처리해야 한다.");
    const auto timestamp = base::ParseInt64(*header);
    if (!timestamp) throw base::FormatError("Invalid x-timestamp header value: " + *header);
    return *timestamp;
}

void Protect(HttpRequestMessage& request, const SessionKeys& keys) {
    std::string wire = AesCryptoService::Encrypt(request.Content.value_or(HttpContent()).Bytes, keys.AesKey);
    request.Headers.Set(HeaderNames::Signature, HmacService::Sign(wire, RequestTimestamp(request), keys.HmacSecret));
    request.Content = {std::move(wire), kBinaryType};
}

[[noreturn]] void Reject(const HttpResponseMessage& response, const char* message, std::exception_ptr inner = nullptr) {
    throw ResponseIntegrityException(message, response.StatusCode, std::move(inner));
}

void VerifyAndDecrypt(HttpResponseMessage& response, const SessionKeys& keys) {
    const auto timestampText = response.Headers.Find(HeaderNames::Timestamp);
    const auto signature = response.Headers.Find(HeaderNames::Signature);
    const std::string& wire = response.Content.Bytes;
    const bool isSigned = timestampText && signature;
    if (!isSigned || wire.empty()) {
        // An error may come from something in front of the server, which has no keys.
        if (!response.IsSuccessStatusCode()) return;
        Reject(response,
               isSigned ? "Success response body is empty; nothing to verify." : "Success response is not signed.");
    }

    const auto timestamp = base::ParseInt64(*timestampText);
    if (!timestamp) Reject(response, "Invalid timestamp header.");
    if (!HmacService::Verify(wire, *timestamp, keys.HmacSecret, *signature)) {
        Reject(response, "Response HMAC verification failed.");
    }
    try {
        response.Content = {AesCryptoService::Decrypt(wire, keys.AesKey), kJsonType};
    } catch (const CryptographicError&) {
        Reject(response, "Response AES decryption failed.", std::current_exception());
    }
}

}  // namespace

ResponseTask AesHmacHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    if (RoutePolicy::IsSecurityBypassed(request.RequestUri)) {
        co_return co_await DelegatingHandler::SendAsync(std::move(request), token);
    }
    // A copy: the session may change before the answer comes.
    const SessionKeys keys = EnsureSessionKeysCached();
    Protect(request, keys);
    HttpResponseMessage response = co_await DelegatingHandler::SendAsync(std::move(request), token);
    VerifyAndDecrypt(response, keys);
    co_return response;
}

const SessionKeys& AesHmacHandler::EnsureSessionKeysCached() {
    const auto& session = _config->SessionStore.Current();
    if (!session) throw std::logic_error("No active session. Call authenticate first.");
    if (_cachedSessionId != session->SessionId) {
        _cachedKeys = SessionKeyDerivation::DeriveKeys(session->SessionId, BackendSettings::Current());
        _cachedSessionId = session->SessionId;
    }
    return _cachedKeys;
}

}  // namespace backend
