/*
 * Passes each request down the chain and looks at the answer on its way back. The session is saved
 * before the answer is returned, so the caller that awaited a login can use it at once.
 */
#include "backend/http/session_update_handler.h"

#include "backend/http/route_policy.h"
#include "backend/logging/net_logger.h"
#include "base/record.h"

namespace backend {

ResponseTask SessionUpdateHandler::SendAsync(HttpRequestMessage request, CancellationToken token) {
    // Copied because the request is moved away before the address is needed again.
    const std::string uri = request.RequestUri;
    HttpResponseMessage response = co_await DelegatingHandler::SendAsync(std::move(request), token);
    if (response.IsSuccessStatusCode() && RoutePolicy::UpdatesSession(uri)) SaveSession(uri, response.Content.Bytes);
    co_return response;
}

void SessionUpdateHandler::SaveSession(const std::string& uri, const std::string& body) {
    try {
        const auto session = base::FromJsonText<std::optional<SessionInfo>>(body);
        if (!session) return;
        // `Required` only demands that the id is present; this turns away an empty one.
        if (session->SessionId.empty()) throw base::JsonError("The session has no id.");
        _config->SessionStore.Save(session);
    } catch (const base::JsonError& error) {
        NetLogger::For<SessionUpdateHandler>().LogError("Failed to deserialize/save session for " +
                                                        RoutePolicy::GetPath(uri) + ": " + error.what());
    }
}

}  // namespace backend
