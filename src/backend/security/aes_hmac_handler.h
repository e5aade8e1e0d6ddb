#pragma once

#include "backend/http/delegating_handler.h"
#include "backend/http/internal_client_config.h"
#include "backend/security/body_protection.h"

namespace backend {

/// The innermost stage. Off the bypassed routes it encrypts and signs the request with the session's keys, and lets a
/// successful answer through only when that is signed with them too. The stages outside it see plain text alone.
class AesHmacHandler final : public OrderedDelegatingHandler {
public:
    explicit AesHmacHandler(SharedConfig config) : _config(std::move(config)) {}

    int Order() const override { return StageOrder::BodyProtection; }
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    const SessionKeys& EnsureSessionKeysCached();

    SharedConfig _config;
    std::optional<std::string> _cachedSessionId;
    SessionKeys _cachedKeys;
};

}  // namespace backend
