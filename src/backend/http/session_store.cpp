#include "backend/http/session_store.h"

#include "base/record.h"

namespace backend {

// Only the id is needed: a session that lacks the rest is still a session, and the members it lacks stay at zero or
// empty.
void SessionInfo::Fields(base::FieldList& fields) {
    fields("sessionId", SessionId, base::Presence::Required);
    fields("uid", Uid);
    fields("playerId", PlayerId);
    fields("serverId", ServerId);
    fields("expiresAt", ExpiresAt);
}

void InMemorySessionStore::Save(std::optional<SessionInfo> session) {
    _current = session;
    Changed.Dispatch(session);
}

}  // namespace backend
