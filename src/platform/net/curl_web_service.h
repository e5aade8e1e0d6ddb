#pragma once

#include <cstddef>

#include "platform/net/web_service.h"

namespace platform {

/// HTTP and HTTPS over libcurl, without blocking the frame. Certificates are verified, redirects are not followed and
/// connections are kept for the next request.
class CurlWebService final : public WebService {
public:
    /// Far above the largest thing the game downloads, which is its compressed game data.
    static constexpr size_t kDefaultMaxResponseBytes = 64 << 20;

    explicit CurlWebService(WebPacing pacing = WebPacing::RealTime, size_t maxResponseBytes = kDefaultMaxResponseBytes);

    std::unique_ptr<WebOperation> Start(WebRequest request) override;

private:
    class Pool;
    class Transfer;

    std::shared_ptr<Pool> _pool;  ///< Shared with the transfers, which may outlive the service.
    WebPacing _pacing;
    size_t _maxResponseBytes;
};

}  // namespace platform
