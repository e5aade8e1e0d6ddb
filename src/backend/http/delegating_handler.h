#pragma once

#include "backend/http/http_message.h"
#include "engine/async/task.h"

namespace backend {

using engine::CancellationToken;
using ResponseTask = engine::Task<HttpResponseMessage>;

/// Turns a request into a response. A send under way keeps its handler alive.
class HttpMessageHandler : public std::enable_shared_from_this<HttpMessageHandler> {
public:
    virtual ~HttpMessageHandler() = default;

    virtual ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) = 0;
};

/// A stage of the chain. It may change the request on its way in and the response on its way out.
class DelegatingHandler : public HttpMessageHandler {
public:
    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token) override {
        return InnerHandler->SendAsync(std::move(request), std::move(token));
    }

    std::shared_ptr<HttpMessageHandler> InnerHandler;
};

/// The places of the stages, from the caller towards the network.
namespace StageOrder {
inline constexpr int StatusCapture = 50;
inline constexpr int Application = 60;
inline constexpr int FixedHeaders = 100;
inline constexpr int SyncManifest = 200;
inline constexpr int CommonHeaders = 300;
inline constexpr int SessionUpdate = 350;
inline constexpr int ErrorMapping = 380;
inline constexpr int EnvelopeUnwrap = 385;
inline constexpr int PlaintextLog = 390;
inline constexpr int BodyProtection = 400;
}  // namespace StageOrder

class OrderedDelegatingHandler : public DelegatingHandler {
public:
    virtual int Order() const { return 0; }
};

}  // namespace backend
