/*
 * Prefers the web service provided to the engine and falls back to the engine's libcurl one.
 */
#include "platform/net/web_service.h"

#include "engine/engine.h"
#include "platform/net/curl_web_service.h"

namespace platform {

WebService& WebService::Current() {
    WebService* provided = engine::Engine::FindService<WebService>();
    return provided ? *provided : engine::Engine::Service<CurlWebService>();
}

}  // namespace platform
