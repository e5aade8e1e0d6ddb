/*
 * Wraps the rest of the chain in a pair of log lines, one before the request goes down and one
 * when its answer or error comes back. The address decides once whether the bodies are masked, and
 * that holds for both directions. Bodies that may be shown are cut to a preview, as text or hex by
 * their content type. Errors are logged and passed on unchanged.
 */
#include "backend/logging/plaintext_log_handler.h"

#include <algorithm>

#include "backend/http/api_result.h"
#include "backend/http/route_policy.h"
#include "backend/logging/net_logger.h"
#include "base/format.h"
#include "base/strings.h"

namespace backend {
namespace {

constexpr auto kLog = NetLogger::For<PlaintextLogHandler>();

bool CarriesSecrets(std::string_view uri) {
    // Anywhere in the path, so that a base URL with a path of its own cannot uncover them.
    const std::string path = base::ToLower(RoutePolicy::GetPath(uri));
    return base::Contains(path, "/api/auth/") || base::Contains(path, "/api/shop/purchase-iap");
}

bool IsTextLike(std::string_view contentType) {
    // Parameters are cut off before the comparison: "Text/Plain; charset=utf-8" becomes
    // "text/plain". Without a semicolon `find` gives `npos` and the whole string is kept.
    const std::string type = base::ToLower(base::Trim(contentType.substr(0, contentType.find(';'))));
    // The suffixes let in structured types such as "application/problem+json".
    return type.starts_with("text/") || type == kJsonType || type == "application/xml" || type.ends_with("+json") ||
           type.ends_with("+xml");
}

// Two digits a byte, parted by spaces: the bytes 10 and 255 become "0A FF".
std::string DumpHex(std::string_view bytes) {
    std::vector<std::string> digits;
    for (const std::uint8_t byte : base::AsBytes(bytes)) digits.push_back(fmt::format("{:02X}", byte));
    return base::Join(digits, " ");
}

std::string DumpBody(const std::optional<HttpContent>& content, bool isSecret) {
    if (!content) return "  (none)";
    if (content->Bytes.empty()) return "  (empty)";
    // The mask must be checked before the preview is made, as `FormatPreview` hides nothing. The
    // size is still shown.
    if (isSecret) return base::Format("  (masked, {0} bytes)", content->Bytes.size());
    return PlaintextLogHandler::FormatPreview(*content);
}

std::string StatusName(int status) {
    constexpr std::pair<int, const char*> kNames[] = {{200, "OK"},
                                                      {201, "Created"},
                                                      {204, "NoContent"},
                                                      {304, "NotModified"},
                                                      {400, "BadRequest"},
                                                      {401, "Unauthorized"},
                                                      {403, "Forbidden"},
                                                      {404, "NotFound"},
                                                      {409, "Conflict"},
                                                      {413, "RequestEntityTooLarge"},
                                                      {429, "TooManyRequests"},
                                                      {500, "InternalServerError"},
                                                      {502, "BadGateway"},
                                                      {503, "ServiceUnavailable"},
                                                      {504, "GatewayTimeout"}};
    for (const auto& [code, name] : kNames) {
        if (code == status) return name;
    }
    // A status without a name is written as its number, so 418 appears twice in the line.
    return std::to_string(status);
}

// The first match wins, so a type derived from another one listed here has to be tested before it.
std::string_view ErrorTypeName(const std::exception& error) {
    if (dynamic_cast<const ResponseIntegrityException*>(&error)) return base::TypeName<ResponseIntegrityException>();
    if (dynamic_cast<const HttpRequestException*>(&error)) return base::TypeName<HttpRequestException>();
    if (dynamic_cast<const engine::Cancelled*>(&error)) return base::TypeName<engine::Cancelled>();
    return "Exception";
}

}  // namespace

ResponseTask PlaintextLogHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    // With the log off, the request goes straight on, without copies of its address or previews of
    // its bodies.
    if (_config->NetClientConfig.EnabledLog) return SendLogged(std::move(request), token);
    return DelegatingHandler::SendAsync(std::move(request), token);
}

ResponseTask PlaintextLogHandler::SendLogged(HttpRequestMessage request, CancellationToken token) {
    // Method and address are copied because the request is moved into the chain, yet the closing
    // line needs them. For the same reason its body is logged before the send.
    const std::string method = request.Method;
    const std::string uri = request.RequestUri;
    const bool isSecret = CarriesSecrets(uri);
    kLog.Log("-> " + method + " " + uri + "\n[Plaintext Body]\n" + DumpBody(request.Content, isSecret));

    engine::Stopwatch stopwatch;
    stopwatch.Start();
    // Reads the stopwatch anew at each call, so either closing line shows the time up to that
    // moment.
    const auto milliseconds = [&] { return static_cast<std::int64_t>(stopwatch.Seconds() * 1000); };
    try {
        HttpResponseMessage response = co_await DelegatingHandler::SendAsync(std::move(request), token);
        kLog.Log(base::Format("<- {0} {1} {2} {3} ({4} ms)\n", response.StatusCode, StatusName(response.StatusCode),
                              method, uri, milliseconds()) +
                 "[Plaintext Body]\n" + DumpBody(response.Content, isSecret));
        co_return response;
    } catch (const std::exception& error) {
        kLog.LogError(base::Format("<- EX {0} {1} ({2} ms): {3} {4}", method, uri, milliseconds(), ErrorTypeName(error),
                                   error.what()));
        // Logging must not swallow the error: the callers up the chain still have to see the
        // failure or the cancellation.
        throw;
    }
}

std::string PlaintextLogHandler::FormatPreview(const HttpContent& content) {
    const size_t total = content.Bytes.size();
    const std::string_view start = std::string_view(content.Bytes).substr(0, BodyPreviewMaxBytes);
    const bool isText = IsTextLike(content.ContentType);
    // The cut counts bytes and can fall inside a UTF-8 character, so the text is repaired before
    // it is written.
    const std::string preview = isText ? base::RepairUtf8(start) : DumpHex(start);
    // A text of 1500 bytes shows its first 1024 and "... (1500 bytes total)"; one of exactly 1024
    // is shown whole, without a count. Binary bodies get their size either way.
    if (total > start.size()) return base::Format("  {0}... ({1} bytes total)", preview, total);
    return isText ? "  " + preview : base::Format("  {0} ({1} bytes)", preview, total);
}

}  // namespace backend
