// Stands in for a phone's local notifications. It shows nothing: it keeps what is scheduled, and notes each request in
// the report file.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace platform {

struct Notification {
    std::string title;
    std::string text;
    base::DateTime fireTime;
    std::string data;
};

class NotificationCenter {
public:
    static NotificationCenter& Get();

    void RegisterChannel(std::string_view id, std::string_view name, std::string_view description);
    bool HasPermission(std::string_view permission) const { return _granted.contains(permission); }
    /// Grants it inside the call.
    void RequestPermission(std::string_view permission, const std::function<void(bool isGranted)>& onAnswer);

    /// Replaces the one with the same id.
    void Schedule(std::string_view channel, int id, Notification notification);
    void CancelAll();
    const std::map<int, Notification>& Scheduled() const { return _scheduled; }

private:
    std::set<std::string, std::less<>> _granted;
    std::map<int, Notification> _scheduled;
};

}  // namespace platform
