#include "backend/http/header_handlers.h"

#include <fmt/core.h>

#include "backend/http/route_policy.h"
#include "base/strings.h"
#include "platform/platform.h"

namespace backend {
namespace {

/// The manifest's own spelling of a text: unlike the JSON writer's, it has no short escapes such as "\t".
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace

PrecomputedCommonHeadersHandler::PrecomputedCommonHeadersHandler(const SharedConfig& config) {
    const NetClientConfig& app = config->NetClientConfig;
    _headers.Add(HeaderNames::AppBundleName, app.BundleName);
    _headers.Add(HeaderNames::Version, app.Version);
    _headers.Add(HeaderNames::Store, std::to_string(static_cast<int>(app.Store)));
    _headers.Add(HeaderNames::DeviceId, platform::Platform::Current().DeviceId());
}

ResponseTask PrecomputedCommonHeadersHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    for (const auto& [name, value] : _headers) request.Headers.Set(name, value);
    return DelegatingHandler::SendAsync(std::move(request), token);
}

ResponseTask SyncManifestHeaderHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    if (!RoutePolicy::IsSecurityBypassed(request.RequestUri)) {
        const auto now = base::DateTime::FromUnixMilliseconds(engine::Time::UnixMilliseconds());
        request.Headers.Set(
            HeaderNames::SyncManifest,
            SyncManifestBase64String(now.ToUnixSeconds(), _config->SpecVersion(), _config->Experiments()));
    }
    return DelegatingHandler::SendAsync(std::move(request), token);
}

std::string SyncManifestHeaderHandler::SyncManifestBase64String(
    std::int64_t unixSeconds, int specVersion, const std::vector<SyncManifestExperiment>& experiments) {
    std::vector<std::string> entries;
    for (const auto& [key, variant, version] : experiments) {
        entries.push_back(fmt::format(R"({{"k":{},"vr":{},"ver":{}}})", Quoted(key), Quoted(variant), version));
    }
    const std::string manifest =
        fmt::format(R"({{"t":{},"sv":{},"exps":[{}]}})", unixSeconds, specVersion, base::Join(entries, ","));
    return base::ToBase64(base::AsBytes(manifest));
}

ResponseTask CommonHeaderHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    if (!request.Headers.Contains(HeaderNames::RequestId)) {
        request.Headers.Set(HeaderNames::RequestId, _config->RequestIdFactory->New());
    }
    request.Headers.Set(HeaderNames::Timestamp, std::to_string(engine::Time::UnixMilliseconds()));
    if (const auto& session = _config->SessionStore.Current()) {
        request.Headers.Set(HeaderNames::SessionId, session->SessionId);
    }
    return DelegatingHandler::SendAsync(std::move(request), token);
}

}  // namespace backend
