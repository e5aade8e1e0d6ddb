#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/async/event.h"

namespace base {
class FieldList;
}

namespace backend {

/// A login, as the server hands it out.
struct SessionInfo {
    std::string SessionId;  ///< Also the material of the session's keys: never log it.
    std::int64_t Uid = 0;
    std::string PlayerId;
    int ServerId = 0;
    std::int64_t ExpiresAt = 0;  ///< Unix seconds.

    base::DateTime ExpiresAtUtc() const { return base::DateTime::FromUnixSeconds(ExpiresAt); }
    void Fields(base::FieldList& fields);
};

/// Holds the current session. Nothing writes it to disk, so every start logs in again.
class InMemorySessionStore {
public:
    const std::optional<SessionInfo>& Current() const { return _current; }
    void Save(std::optional<SessionInfo> session);
    void Clear() { Save(std::nullopt); }

    engine::Event<const std::optional<SessionInfo>&> Changed;

private:
    std::optional<SessionInfo> _current;
};

}  // namespace backend
