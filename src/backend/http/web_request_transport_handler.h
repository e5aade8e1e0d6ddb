#pragma once

#include "backend/http/delegating_handler.h"

namespace backend {

/// The end of the chain: hands the request to the platform's web service and looks for the answer once a frame, so
/// that it never arrives inside the sending call. Every HTTP status is a response; only the lack of one is an error.
class WebRequestTransportHandler final : public HttpMessageHandler {
public:
    explicit WebRequestTransportHandler(int timeoutSeconds) : _timeoutSeconds(timeoutSeconds) {}

    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override;

private:
    int _timeoutSeconds;
};

}  // namespace backend
