#pragma once

#include "backend/http/delegating_handler.h"
#include "backend/http/internal_client_config.h"

/// The three stages that stamp every request with the headers the server expects.
namespace backend {

/// Who is calling: the app, its version and store, and the device.
class PrecomputedCommonHeadersHandler final : public OrderedDelegatingHandler {
public:
    explicit PrecomputedCommonHeadersHandler(const SharedConfig& config);

    int Order() const override { return StageOrder::FixedHeaders; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    platform::HttpHeaders _headers;
};

/// Which game data and experiments the client runs. Not sent on the bypassed routes.
class SyncManifestHeaderHandler final : public OrderedDelegatingHandler {
public:
    explicit SyncManifestHeaderHandler(SharedConfig config) : _config(std::move(config)) {}

    int Order() const override { return StageOrder::SyncManifest; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

    static std::string SyncManifestBase64String(std::int64_t unixSeconds, int specVersion,
                                                const std::vector<SyncManifestExperiment>& experiments);

private:
    SharedConfig _config;
};

/// The request's id, its time and the session.
class CommonHeaderHandler final : public OrderedDelegatingHandler {
public:
    explicit CommonHeaderHandler(SharedConfig config) : _config(std::move(config)) {}

    int Order() const override { return StageOrder::CommonHeaders; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    SharedConfig _config;
};

}  // namespace backend
