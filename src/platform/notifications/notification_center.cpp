/*
 * Notes notification requests in the report file and keeps the scheduled ones in memory by id,
 * without a timer to fire them.
 */
#include "platform/notifications/notification_center.h"

#include "platform/platform.h"
#include "platform/reporting/report_file.h"

namespace platform {
namespace {

void Report(std::string_view operation, base::Json::Object details = {}) {
    ReportFile::Get().Write("notifications", operation, std::move(details));
}

}  // namespace

NotificationCenter& NotificationCenter::Get() {
    return Platform::Current().Service<NotificationCenter>();
}

void NotificationCenter::RegisterChannel(std::string_view id, std::string_view name, std::string_view description) {
    Report("register_channel", {{"id", id}, {"name", name}, {"description", description}});
}

void NotificationCenter::RequestPermission(std::string_view permission, const std::function<void(bool)>& onAnswer) {
    // Granted before the answer, so that HasPermission is already true inside the callback.
    _granted.emplace(permission);
    onAnswer(true);
}

void NotificationCenter::Schedule(std::string_view channel, int id, Notification notification) {
    Report("schedule", {{"channel", channel},
                        {"id", id},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"fire_time", notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss")},
                        {"data", notification.data}});
    // Moved only after the report has read its fields. A second Schedule with id 7 overwrites the
    // first but is reported as well.
    _scheduled[id] = std::move(notification);
}

void NotificationCenter::CancelAll() {
    // The exchange empties the map and yields what it held, so a call with nothing scheduled
    // leaves no report.
    if (!std::exchange(_scheduled, {}).empty()) Report("cancel_all");
}

}  // namespace platform
