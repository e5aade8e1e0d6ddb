#include "backend/http/envelope_handlers.h"

#include <algorithm>

#include "backend/http/api_result.h"
#include "backend/http/route_policy.h"

namespace backend {
namespace EnvelopeParser {
namespace {

template <class Record>
std::optional<Record> ReadObject(const base::Json& member) {
    return member.IsObject() ? std::optional(base::FromJson<Record>(member)) : std::nullopt;
}

}  // namespace

std::optional<base::Json> TryParse(std::string_view body) {
    auto root = base::Json::TryParse(body);
    const bool isEnvelope =
        root && (root->Contains(ResponseStatusKey) || root->Contains(DataKey) || root->Contains(ErrorInfoKey));
    if (!isEnvelope) return std::nullopt;
    return root;
}

std::optional<ResponseStatus> ExtractResponseStatus(const base::Json& root) {
    return ReadObject<ResponseStatus>(root[ResponseStatusKey]);
}

std::optional<ErrorInfo> ExtractErrorInfo(const base::Json& root) {
    return ReadObject<ErrorInfo>(root[ErrorInfoKey]);
}

bool IsSuccessCode(std::optional<int> code) {
    return code && HttpStatus::IsSuccess(*code);
}

std::string ExtractDataBytes(const base::Json& root) {
    return root[DataKey].IsNull() ? "{}" : root[DataKey].Dump();
}

bool HasExtraErrorData(const base::Json& root) {
    const base::Json::Object& members = root.AsObject();
    return std::any_of(members.begin(), members.end(), [](const base::Json::Member& member) {
        return !ApiResult<>::IsStandardEnvelopeKey(member.first) && !member.second.IsNull();
    });
}

}  // namespace EnvelopeParser

ResponseTask StatusCaptureHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    const auto box = request.Envelope;
    HttpResponseMessage response = co_await DelegatingHandler::SendAsync(std::move(request), token);
    box->StatusCode = response.StatusCode;
    co_return response;
}

ResponseTask ErrorMappingHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    const std::string uri = request.RequestUri;
    const auto box = request.Envelope;
    HttpResponseMessage response = co_await DelegatingHandler::SendAsync(std::move(request), token);
    if (response.StatusCode >= HttpStatus::BadRequest && IsVerified(uri, response)) StashErrorEnvelope(response, *box);
    co_return response;
}

bool ErrorMappingHandler::IsVerified(std::string_view uri, const HttpResponseMessage& response) {
    // The body protection has already refused an answer whose signature is wrong.
    return RoutePolicy::IsSecurityBypassed(uri) ||
           (response.Headers.Contains(HeaderNames::Timestamp) && response.Headers.Contains(HeaderNames::Signature));
}

void ErrorMappingHandler::StashErrorEnvelope(const HttpResponseMessage& response, EnvelopeBox& box) {
    const auto root = EnvelopeParser::TryParse(response.Content.Bytes);
    if (!root) return;
    const auto status = EnvelopeParser::ExtractResponseStatus(*root);
    const auto info = EnvelopeParser::ExtractErrorInfo(*root);
    if (!status || !info) return;

    box.ResponseStatus = status;
    box.ErrorInfo = info;
    if (response.StatusCode < HttpStatus::InternalServerError && EnvelopeParser::HasExtraErrorData(*root)) {
        box.ErrorBody = root->Dump();
    }
}

ResponseTask EnvelopeUnwrapHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    const std::string uri = request.RequestUri;
    const auto box = request.Envelope;
    HttpResponseMessage response = co_await DelegatingHandler::SendAsync(std::move(request), token);
    if (response.IsSuccessStatusCode()) Unwrap(uri, response, *box);
    co_return response;
}

void EnvelopeUnwrapHandler::Unwrap(std::string_view uri, HttpResponseMessage& response, EnvelopeBox& box) {
    const auto root = EnvelopeParser::TryParse(response.Content.Bytes);
    if (!root) return;
    box.ResponseStatus = EnvelopeParser::ExtractResponseStatus(*root);
    box.ErrorInfo = EnvelopeParser::ExtractErrorInfo(*root);

    const std::optional<int> code = box.ResponseStatus ? box.ResponseStatus->Code : std::nullopt;
    if (!EnvelopeParser::IsSuccessCode(code)) {
        ApiException failure("Business failure on 2xx envelope (" + RoutePolicy::GetPath(uri) +
                                 ", code=" + (code ? std::to_string(*code) : "null") + ").",
                             response.StatusCode);
        failure.EnsureEnvelope(box.ResponseStatus, box.ErrorInfo);
        throw failure;
    }
    response.Content = {EnvelopeParser::ExtractDataBytes(*root), kJsonType};
}

}  // namespace backend
