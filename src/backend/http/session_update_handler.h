#pragma once

#include "backend/http/delegating_handler.h"
#include "backend/http/internal_client_config.h"

namespace backend {

/// Stores the session that a successful login or refresh answers with. An answer that holds no whole session leaves the
/// old one in place.
class SessionUpdateHandler final : public OrderedDelegatingHandler {
public:
    explicit SessionUpdateHandler(SharedConfig config) : _config(std::move(config)) {}

    int Order() const override { return StageOrder::SessionUpdate; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    void SaveSession(const std::string& uri, const std::string& body);

    SharedConfig _config;
};

}  // namespace backend
