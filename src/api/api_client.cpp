/*
 * Turns an operation's description and its arguments into an HTTP request, sends it and folds the
 * outcome into a result. Both forms of `Call` end in `Send`, which builds the request, awaits the
 * answer and compares its status with the one the operation expects. A match runs the reader, if
 * there is one; a mismatch becomes an exception built from the declared errors. What is thrown on
 * the way is caught there and stored beside the envelope.
 */
#include "api/api_client.h"

#include "api/api_call.h"
#include "backend/http/http_client_provider.h"
#include "base/format.h"
#include "base/strings.h"

namespace api {
namespace {

using backend::ApiException;
using backend::HttpResponseMessage;
namespace HttpStatus = backend::HttpStatus;

/// The namespace that the server's documentation gives its records.
constexpr std::string_view kRecordNamespace = "Orv.";

const std::vector<DeclaredError> kCommonErrors = {
    {HttpStatus::Unauthorized, "Unauthorized — errorCode: UNAUTHORIZED"},
    {HttpStatus::Forbidden, "Forbidden — errorCode: FORBIDDEN"},
    {HttpStatus::InternalServerError, "Internal Server Error — errorCode: INTERNAL_ERROR"},
};

// The operation's own list is searched first, so its text wins when both lists hold the status.
// Null means that neither does.
const DeclaredError* FindDeclaredError(const Operation& operation, int status) {
    for (const auto* errors : {&operation.Errors, &kCommonErrors}) {
        for (const DeclaredError& error : *errors) {
            if (error.Status == status) return &error;
        }
    }
    return nullptr;
}

// An undeclared status gives a general text, and its body is left unread. For a declared one the
// body must be readable too: if it is blank or malformed, the exception from `ReadBody` replaces
// this one, with the same status.
ApiException FailureOf(const Operation& operation, const HttpResponseMessage& response) {
    const int status = response.StatusCode;
    const DeclaredError* declared = FindDeclaredError(operation, status);
    if (!declared) {
        return {"The HTTP status code of the response was not expected (" + std::to_string(status) + ").", status};
    }
    ApiException failure(std::string(declared->Text), status);
    if (declared->CheckOtherBody) {
        declared->CheckOtherBody(response);
    } else {
        const auto body = ReadRecord<ErrorResponseBody>(response);
        failure.EnsureEnvelope(body.ResponseStatus, body.ErrorInfo);
    }
    return failure;
}

// Both parts are escaped before they are joined. Adding a=1 and then b=2 to an empty query gives
// "a=1&b=2".
void AppendPair(std::string& query, std::string_view name, std::string_view value) {
    query += (query.empty() ? "" : "&") + base::UrlEscape(name) + '=' + base::UrlEscape(value);
}

std::string AsUrlSuffix(const std::string& query) {
    return query.empty() ? "" : '?' + query;
}

}  // namespace

void detail::ReadBody(const HttpResponseMessage& response, std::string_view typeName,
                      const std::function<void(const base::Json&)>& read) {
    try {
        const std::string& body = response.Content.Bytes;
        // A blank body becomes a null value, so it gets the message for null instead of a parse
        // error.
        const base::Json json = base::IsBlank(body) ? base::Json() : base::Json::Parse(body);
        if (json.IsNull()) throw ApiException("Response was null which was not expected.", response.StatusCode);
        read(json);
    } catch (const base::JsonError&) {
        // Reached when the text does not parse and when `read` rejects the JSON. The original
        // error is passed along as the cause.
        throw ApiException(
            base::Format("Could not deserialize the response body stream as {0}{1}.", kRecordNamespace, typeName),
            response.StatusCode, std::current_exception());
    }
}

// Order and duplicates are kept: "id" with 3 and 5 gives "?id=3&id=5". No values give an empty
// suffix.
ApiClient::Arguments ApiClient::Arguments::Values(std::string_view name, const std::vector<std::string>& values) {
    std::string query;
    for (const std::string& value : values) AppendPair(query, name, value);
    return {.UrlSuffix = AsUrlSuffix(query)};
}

// The suffix is joined to the path without a separator, so the operation's path has to end in a
// slash.
ApiClient::Arguments ApiClient::Arguments::Segment(std::string_view value) {
    return {.UrlSuffix = base::UrlEscape(value)};
}

std::string ApiClient::Arguments::QueryWithExtensions(std::string query, const base::Json& extensions) {
    if (extensions.IsObject()) {
        for (const auto& [name, value] : extensions.AsObject()) AppendPair(query, name, ConvertToString(value));
    }
    return AsUrlSuffix(query);
}

Reply<> ApiClient::Call(const Operation* operation, Arguments arguments, CancellationToken token) const {
    return Send(operation, std::move(arguments), nullptr, token);
}

Reply<> ApiClient::Send(const Operation* operation, Arguments arguments, ResponseReader read,
                        CancellationToken token) const {
    // Shared with the request, so what is written to it during sending is visible when the result
    // is built.
    const auto box = std::make_shared<backend::EnvelopeBox>();
    std::exception_ptr failure;
    try {
        const auto client = CreateHttpClient();
        // Must stay before the `co_await`: `arguments` only points to the caller's record, and the
        // body is written from it here.
        backend::HttpRequestMessage request = BuildRequest(*operation, arguments);
        request.Envelope = box;
        if (read) request.Headers.Add(backend::HeaderNames::Accept, backend::kJsonType);

        // From here on, this client and the request record may be gone.
        const HttpResponseMessage response = co_await client->SendAsync(std::move(request), token);
        if (response.StatusCode != operation->SuccessStatus) throw FailureOf(*operation, response);
        if (read) read(response);
        // A status already in the box is kept. A remaining 0 would look like the failure without a
        // status below.
        if (box->StatusCode == 0) box->StatusCode = HttpStatus::Ok;
    } catch (const ApiException& error) {
        failure = std::current_exception();
        box->StatusCode = error.StatusCode;
    } catch (...) {
        failure = std::current_exception();
        box->StatusCode = 0;
    }
    co_return ApiResult<>{*box, failure};
}

backend::HttpRequestMessage ApiClient::BuildRequest(const Operation& operation, const Arguments& arguments) const {
    backend::HttpRequestMessage request;
    request.Method = operation.Method;
    request.RequestUri = BaseUrl() + std::string(operation.Path) + arguments.UrlSuffix;
    ApplyRequestId(request, arguments.Record);
    if (arguments.WriteBody) {
        request.Content = {arguments.WriteBody(), backend::kJsonType};
    } else if (operation.Method == "POST") {
        request.Content = {"", "application/json; charset=utf-8"};
    }
    return request;
}

}  // namespace api
