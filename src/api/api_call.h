#pragma once

#include "api/api_client.h"
#include "backend/http/http_message.h"

/// How an operation is described and its answer read. For the sources of the area clients only.
namespace api {

namespace detail {
/// Throws the failure for a body that is empty, null or refused by `read`.
void ReadBody(const backend::HttpResponseMessage& response, std::string_view typeName,
              const std::function<void(const base::Json&)>& read);
}  // namespace detail

template <class Record>
Record ReadRecord(const backend::HttpResponseMessage& response) {
    Record record;
    detail::ReadBody(response, base::TypeName<Record>(), [&](const base::Json& json) { base::ReadJson(json, record); });
    return record;
}

template <class Record>
void RequireRecord(const backend::HttpResponseMessage& response) {
    ReadRecord<Record>(response);
}

struct DeclaredError {
    int Status;
    std::string_view Text;
    /// For an error whose body is no `ErrorResponseBody`. The exception then carries only the text and the status.
    void (*CheckOtherBody)(const backend::HttpResponseMessage&) = nullptr;
};

struct Operation {
    std::string_view Method;
    std::string_view Path;
    int SuccessStatus = backend::HttpStatus::Ok;
    /// Beyond, or in place of, the 401, 403 and 500 that every operation declares.
    std::vector<DeclaredError> Errors;
};

struct ApiClient::Arguments {
    backend::RequestBase* Record = nullptr;
    std::string UrlSuffix;
    std::function<std::string()> WriteBody;

    template <class Request>
    static Arguments Body(Request& body) {
        return {&body, "", [&body] { return base::ToJsonText(body); }};
    }

    template <class Request>
    static Arguments Query(Request& request) {
        Request declared = request;
        declared.AdditionalProperties = {};
        return {&request, QueryWithExtensions(base::ToQueryString(declared), request.AdditionalProperties)};
    }

    /// A query that repeats one name.
    static Arguments Values(std::string_view name, const std::vector<std::string>& values);
    /// The last segment of the path.
    static Arguments Segment(std::string_view value);

private:
    static std::string QueryWithExtensions(std::string query, const base::Json& extensions);
};

template <class Response>
Reply<Response> ApiClient::Call(const Operation* operation, Arguments arguments, CancellationToken token) const {
    std::optional<Response> record;
    const ResponseReader read = [&record](const auto& response) { record = ReadRecord<Response>(response); };
    co_return ApiResult<Response>{co_await Send(operation, std::move(arguments), read, token), std::move(record)};
}

}  // namespace api
