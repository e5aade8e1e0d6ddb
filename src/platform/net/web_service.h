#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_headers.h"

namespace platform {

struct WebRequest {
    std::string Method;
    std::string Url;
    HttpHeaders Headers;
    std::optional<std::string> Body;  ///< An empty body is still a body.
    int TimeoutSeconds = 0;           ///< 0 waits for ever.
};

struct WebResponse {
    int Status = 0;  ///< 0 when no HTTP answer came; `ConnectionError` then says why.
    HttpHeaders Headers;
    std::string Body;
    std::string ConnectionError;

    static WebResponse Failed(std::string error) { return {0, {}, {}, std::move(error)}; }
};

/// One request under way. Destroying it aborts the request.
class WebOperation {
public:
    virtual ~WebOperation() = default;

    /// Moves the request along; call it once a frame until it gives the response.
    virtual std::optional<WebResponse> Poll() = 0;
};

/// How answers meet the frame loop.
enum class WebPacing {
    RealTime,  ///< A poll never blocks: an answer arrives on whichever frame finds it ready.
    Stepped,   ///< A poll waits for the answer, so that a headless run gets it on the same frame every time.
};

/// Whatever carries web requests for the game: the real network, or a server inside the process.
class WebService {
public:
    /// The one that was provided to the engine, or else the real network.
    static WebService& Current();

    virtual ~WebService() = default;

    virtual std::unique_ptr<WebOperation> Start(WebRequest request) = 0;
};

}  // namespace platform
