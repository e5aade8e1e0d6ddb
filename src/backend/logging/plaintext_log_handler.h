#pragma once

#include "backend/http/delegating_handler.h"
#include "backend/http/internal_client_config.h"

namespace backend {

/// With the log on, writes each request before it is encrypted and each answer after it is decrypted. The bodies that
/// hold login identities, session ids or store receipts are masked.
class PlaintextLogHandler final : public OrderedDelegatingHandler {
public:
    static constexpr size_t BodyPreviewMaxBytes = 1024;

    explicit PlaintextLogHandler(SharedConfig config) : _config(std::move(config)) {}

    int Order() const override { return StageOrder::PlaintextLog; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

    /// The start of a body, as text or as hex.
    static std::string FormatPreview(const HttpContent& content);

private:
    ResponseTask SendLogged(HttpRequestMessage request, CancellationToken token);

    SharedConfig _config;
};

}  // namespace backend
