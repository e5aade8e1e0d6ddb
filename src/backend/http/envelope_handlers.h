#pragma once

#include "backend/http/delegating_handler.h"
#include "backend/http/messages.h"

/// The server wraps every answer as {"responseStatus": ..., "data": ..., "errorInfo": ...}. These stages take that
/// envelope apart on the way back, and note what it says in the call's `EnvelopeBox`.
namespace backend {

namespace EnvelopeParser {

inline constexpr std::string_view DataKey = "data";
inline constexpr std::string_view ResponseStatusKey = "responseStatus";
inline constexpr std::string_view ErrorInfoKey = "errorInfo";

/// None unless the body is one JSON object with at least one of the three members.
std::optional<base::Json> TryParse(std::string_view body);
std::optional<ResponseStatus> ExtractResponseStatus(const base::Json& root);
std::optional<ErrorInfo> ExtractErrorInfo(const base::Json& root);
bool IsSuccessCode(std::optional<int> code);
/// "{}" when there is no data.
std::string ExtractDataBytes(const base::Json& root);
bool HasExtraErrorData(const base::Json& root);

}  // namespace EnvelopeParser

class StatusCaptureHandler final : public OrderedDelegatingHandler {
public:
    int Order() const override { return StageOrder::StatusCapture; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;
};

/// Notes the envelope of a 4xx or 5xx answer, unless it came unsigned on a protected route.
class ErrorMappingHandler final : public OrderedDelegatingHandler {
public:
    int Order() const override { return StageOrder::ErrorMapping; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    static bool IsVerified(std::string_view uri, const HttpResponseMessage& response);
    static void StashErrorEnvelope(const HttpResponseMessage& response, EnvelopeBox& box);
};

/// Replaces a 2xx envelope with its data, or fails the call when the envelope's own code is no success.
class EnvelopeUnwrapHandler final : public OrderedDelegatingHandler {
public:
    int Order() const override { return StageOrder::EnvelopeUnwrap; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    static void Unwrap(std::string_view uri, HttpResponseMessage& response, EnvelopeBox& box);
};

}  // namespace backend
