#include "backend/http/session_store.h"

#include "base/record.h"

namespace backend {

void SessionInfo::Fields(base::FieldList& fields) {
    using enum base::Presence;
    fields("sessionId", SessionId, Required);
    fields("uid", Uid, Required);
    fields("playerId", PlayerId, Required);
    fields("serverId", ServerId, Required);
    fields("expiresAt", ExpiresAt, Required);
}

void InMemorySessionStore::Save(std::optional<SessionInfo> session) {
    _current = session;
    Changed.Dispatch(session);
}

}  // namespace backend
