#pragma once

#include <exception>
#include <stdexcept>

#include "backend/http/messages.h"
#include "base/record.h"

/// How a server call ends. Inside the client failures are errors; a caller only ever sees them inside an `ApiResult`.
namespace backend {

class ApiStatusException : public std::runtime_error {
public:
    ApiStatusException(const std::string& message, int statusCode, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), StatusCode(statusCode), InnerException(std::move(inner)) {}

    int StatusCode;
    std::exception_ptr InnerException;
};

/// The server refused the call, or answered in a way that the operation does not declare.
class ApiException : public ApiStatusException {
public:
    using ApiStatusException::ApiStatusException;

    /// Fills in whichever of the two is still missing.
    void EnsureEnvelope(const std::optional<backend::ResponseStatus>& status,
                        const std::optional<backend::ErrorInfo>& info);

    std::optional<backend::ResponseStatus> ResponseStatus;
    std::optional<backend::ErrorInfo> ErrorInfo;
};

/// The answer's signature or encryption is wrong. Its status is not to be trusted, so the result's stays 0.
class ResponseIntegrityException : public ApiStatusException {
public:
    using ApiStatusException::ApiStatusException;
};

/// No HTTP answer came.
class HttpRequestException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T = void>
struct ApiResult;

/// `StatusCode` is the HTTP status, or 0 when the call failed without one.
template <>
struct ApiResult<void> : EnvelopeBox {
    std::exception_ptr Exception;

    bool IsSuccess() const;
    /// Empty without an exception.
    std::string ExceptionMessage() const;
    void ThrowIfError() const;

    /// Reads the member of the error body that is named like T, or else its only member beyond the standard two.
    template <class T>
    std::optional<T> TryGetErrorData() const {
        try {
            return base::FromJson<std::optional<T>>(FindErrorData(base::TypeName<T>()));
        } catch (const base::JsonError&) {
            return std::nullopt;
        }
    }

    static bool IsStandardEnvelopeKey(std::string_view name);

private:
    base::Json FindErrorData(std::string_view typeName) const;
};

template <class T>
struct ApiResult : ApiResult<> {
    std::optional<T> Response;  ///< Present exactly when the call succeeded.
};

}  // namespace backend
