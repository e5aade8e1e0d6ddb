/*
 * Translates a chain request into a platform request, starts it, and polls the operation once a
 * frame until there is a response to translate back.
 */
#include "backend/http/web_request_transport_handler.h"

#include "backend/http/api_result.h"
#include "platform/net/web_service.h"

namespace backend {
namespace {

platform::WebRequest ToWebRequest(HttpRequestMessage message, int timeoutSeconds) {
    platform::WebRequest request{message.Method, message.RequestUri, message.Headers.Joined(), {}, timeoutSeconds};
    if (message.Content) {
        const std::string& type = message.Content->ContentType;
        // The type travels with the content, not among the headers, so it is put there now. This
        // comes before the check below, which thus covers it too.
        request.Headers.Set(HeaderNames::ContentType, type.empty() ? kBinaryType : type);
        request.Body = std::move(message.Content->Bytes);
    }
    // A line break inside a value would end the header early and let the rest pass as another
    // header.
    if (const auto name = request.Headers.FindUnsafe()) {
        throw std::invalid_argument("The header " + *name + " holds a line break or a NUL.");
    }
    return request;
}

HttpResponseMessage ToMessage(platform::WebResponse response) {
    // Status 0 stands for no HTTP answer at all, so there is only a connection error to report.
    if (response.Status == 0) throw HttpRequestException("Connection error: " + response.ConnectionError);
    std::string type = response.Headers.Find(HeaderNames::ContentType).value_or("");
    return {response.Status, std::move(response.Headers), {std::move(response.Body), std::move(type)}};
}

}  // namespace

ResponseTask WebRequestTransportHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    // A request that is cancelled already is never started.
    token.ThrowIfCancelled();
    const auto operation = platform::WebService::Current().Start(ToWebRequest(std::move(request), _timeoutSeconds));
    while (true) {
        co_await engine::NextFrame(token);
        if (auto response = operation->Poll()) co_return ToMessage(std::move(*response));
    }
}

}  // namespace backend
