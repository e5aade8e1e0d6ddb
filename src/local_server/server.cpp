/*
 * Answers one request at a time, from the raw request to the finished response. `Server::Handle`
 * takes the lock and makes an `Exchange`, which finds the session, checks and decrypts the body,
 * and runs the route's operation inside a transaction of the accounts. Failures are thrown and
 * turned into error responses in `Answer`, outside the transaction. Finding the session also sets
 * the keys, and from then on responses are encrypted and signed.
 */
#include "local_server/server.h"

#include "api/net_error_code.h"
#include "backend/http/envelope_handlers.h"
#include "backend/http/route_policy.h"
#include "backend/security/body_protection.h"
#include "base/strings.h"
#include "local_server/operations.h"
#include "platform/net/uri.h"
#include "storage/document_database.h"

namespace local_server {
namespace {

using namespace backend;
namespace Code = api::NetErrorCode;

// Any forced failure other than 401 is reported as an internal error, though it keeps its own
// status.
Refusal Forced(int status) {
    const std::string_view type = status == HttpStatus::Unauthorized ? Code::UNAUTHORIZED : Code::INTERNAL_ERROR;
    return {status, type, "The local server was told to fail this call."};
}

/// One request on its way through the server.
class Exchange {
public:
    // Holds references to all four arguments, so it must not outlive the call to `Handle`. A URL
    // that does not parse leaves an empty path, which matches no route.
    Exchange(const platform::WebRequest& request, const Conditions& conditions, const ServerConfig& config,
             Accounts& accounts)
        : _request(request),
          _uri(platform::Uri::Parse(request.Url).value_or(platform::Uri())),
          _call{.Config = config, .Conditions = conditions, .Accounts = accounts, .Headers = request.Headers} {}

    // The response is returned only once `Transact` has finished, so a failure to commit gives an
    // error and not the success already built. `Refusal` is no standard exception and needs its
    // own handler. A full storage is caught ahead of the general handler to keep its own status.
    platform::WebResponse Answer() {
        try {
            platform::WebResponse response;
            _call.Accounts.Transact([&] { response = Perform(); });
            return response;
        } catch (const Refusal& refusal) {
            return Refuse(refusal);
        } catch (const storage::StorageFullError& error) {
            return Refuse({HttpStatus::InsufficientStorage, Code::STORAGE_FULL, error.what()});
        } catch (const std::exception& error) {
            return Refuse({HttpStatus::InternalServerError, Code::INTERNAL_ERROR, error.what()});
        }
    }

private:
    // The order of the checks decides which error a client sees. On a protected path a missing
    // session is reported before an unknown operation, and by then the keys exist, so that the
    // later error can be encrypted and signed.
    platform::WebResponse Perform() {
        const Route* route = FindRoute(_request.Method, _uri.Path);
        const bool isProtected = !RoutePolicy::IsSecurityBypassed(_uri.Path);
        if (isProtected) FindSession();
        _call.Body = _request.Body.value_or("");
        // Measures the body as it was sent, before the work of checking and decrypting it. Exactly
        // 1,048,576 bytes still pass.
        if (_call.Body.size() > Server::kMaxBodyBytes) {
            throw Refusal{HttpStatus::PayloadTooLarge, Code::REQUEST_BODY_TOO_LARGE, "The body is over 1 MB."};
        }
        if (isProtected) VerifyAndDecrypt();
        if (!route) throw Refusal{HttpStatus::NotFound, Code::NOT_FOUND, "There is no such operation."};

        // Comes after the checks, so a bad signature or an unknown path still gets its own error.
        // A forced 503 is thrown like any refusal; a forced 204 answers with null data, and the
        // operation does not run.
        if (const auto forced = _call.Conditions.ForcedStatus) {
            if (!HttpStatus::IsSuccess(*forced)) throw Forced(*forced);
            return Respond(*forced, "", EnvelopeParser::DataKey, nullptr);
        }
        _call.Query = _uri.Query;
        return Respond(route->SuccessStatus, "", EnvelopeParser::DataKey, route->Perform(_call));
    }

    // Sets the caller and the keys together. A refusal thrown here comes before there are keys and
    // therefore goes out as plain JSON.
    void FindSession() {
        const auto sessionId = _request.Headers.Find(HeaderNames::SessionId);
        if (!sessionId) throw Refusal{HttpStatus::Unauthorized, Code::SESSION_ID_MISSING, "There is no session."};
        auto account = _call.Accounts.FindBySession(*sessionId);
        if (!account) throw Refusal{HttpStatus::Unauthorized, Code::SESSION_INVALID, "The session is unknown."};
        _call.Caller = std::move(*account);
        // The client has to derive the same keys from the same session id and labels, or its
        // signatures will not match.
        _keys = SessionKeyDerivation::DeriveKeys(*sessionId, _call.Config.KeyLabels);
    }

    // Needs the keys that `FindSession` sets.
    void VerifyAndDecrypt() {
        const auto timestampText = _request.Headers.Find(HeaderNames::Timestamp);
        const auto signature = _request.Headers.Find(HeaderNames::Signature);
        if (!timestampText || !signature) {
            throw Refusal{HttpStatus::Unauthorized, Code::HMAC_HEADERS_MISSING, "The request is not signed."};
        }
        const auto timestamp = base::ParseInt64(*timestampText);
        if (!timestamp) throw Refusal{HttpStatus::Unauthorized, Code::HMAC_TIMESTAMP_INVALID, "The time is no number."};
        // The signature covers the time and the body as sent, still encrypted, so it must be
        // checked before the decrypted text replaces that body.
        if (!HmacService::Verify(_call.Body, *timestamp, _keys->HmacSecret, *signature)) {
            throw Refusal{HttpStatus::Unauthorized, Code::HMAC_SIGNATURE_INVALID, "The signature is wrong."};
        }
        try {
            _call.Body = AesCryptoService::Decrypt(_call.Body, _keys->AesKey);
        } catch (const CryptographicError& error) {
            throw Refusal{HttpStatus::BadRequest, Code::AES_DECRYPT_FAILED, error.what()};
        }
    }

    platform::WebResponse Refuse(const Refusal& refusal) const {
        const ErrorInfo info{.Path = _uri.Path, .ErrorType = std::string(refusal.ErrorType)};
        return Respond(refusal.Status, refusal.Message, EnvelopeParser::ErrorInfoKey, base::ToJson(info));
    }

    /// Errors are protected too wherever there are keys: a client does not believe an unsigned one.
    platform::WebResponse Respond(int status, const std::string& message, std::string_view key,
                                  base::Json value) const {
        // One time serves the envelope, the header and the signature. The client needs the
        // header's value to check the signature, so the two must not differ.
        const std::int64_t now = _call.Conditions.UnixMilliseconds;
        base::Json envelope;
        envelope.Set(EnvelopeParser::ResponseStatusKey, base::ToJson(ResponseStatus{status, message, now}));
        envelope.Set(key, std::move(value));

        platform::WebResponse response{.Status = status, .Body = envelope.Dump()};
        response.Headers.Add(HeaderNames::ContentType, _keys ? kBinaryType : kJsonType);
        if (_keys) {
            // Encrypted first and signed afterwards, the same order that requests use. The
            // signature below is made over the encrypted body.
            response.Body = AesCryptoService::Encrypt(response.Body, _keys->AesKey);
            response.Headers.Add(HeaderNames::Timestamp, std::to_string(now));
            response.Headers.Add(HeaderNames::Signature, HmacService::Sign(response.Body, now, _keys->HmacSecret));
        }
        return response;
    }

    const platform::WebRequest& _request;
    platform::Uri _uri;
    Call _call;
    // Empty until a session is found, and on paths that need none. `Respond` goes by this alone
    // when it chooses between plain and protected.
    std::optional<SessionKeys> _keys;
};

}  // namespace

// The accounts are opened from `_config`, not from the moved argument, so `_config` must stay
// declared before `_accounts`.
Server::Server(ServerConfig config)
    : _config(std::move(config)), _accounts(_config.AccountsFile, _config.AccountsPassword) {}

platform::WebResponse Server::Handle(const platform::WebRequest& request, const Conditions& conditions) {
    // Held for the whole exchange, so transactions of different threads cannot overlap.
    const std::scoped_lock lock(_oneAtATime);
    return Exchange(request, conditions, _config, _accounts).Answer();
}

}  // namespace local_server
