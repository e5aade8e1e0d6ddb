// The store's rating sheet and its updates of the app. The desktop has no store: its stand-ins answer the rating sheet
// with "unavailable" and the update check with "no update", at once. A test provides one of its own with
// engine::Engine::Provide<ReviewService>(...) or <UpdateService>.
#pragma once

#include <cstdint>

namespace platform {

class ReviewService {
public:
    /// What the desktop answers to every request: not 0, so an error.
    static constexpr int kErrorUnavailable = 1;

    virtual ~ReviewService() = default;
    static ReviewService& Current();

    /// 0 when the sheet may be shown.
    virtual int RequestReviewFlow() = 0;
    /// 0 when the sheet was shown and closed. Nothing tells whether a rating was given.
    virtual int LaunchReviewFlow() = 0;
};

/// The numbers are the store's own.
enum class UpdateAvailability { Unknown = 0, NotAvailable = 1, Available = 2, DeveloperTriggeredInProgress = 3 };
enum class InstallStatus { Unknown = 0, Pending = 1, Downloading = 2, Downloaded = 3, Installing = 4, Installed = 5 };
enum class UpdateType { Immediate, Flexible };

struct UpdateInfo {
    UpdateAvailability Availability = UpdateAvailability::NotAvailable;
    bool IsImmediateAllowed = false;
    bool IsFlexibleAllowed = false;
    InstallStatus Status = InstallStatus::Unknown;
    int64_t BytesDownloaded = 0;
    int64_t TotalBytes = 0;
};

/// A finished request. Its other fields mean something only when it succeeded.
struct UpdateRequest {
    bool IsSuccessful = false;
    int Error = 0;  ///< 0 for none.
    float DownloadProgress = 0;
};

class UpdateService {
public:
    virtual ~UpdateService() = default;
    static UpdateService& Current();

    virtual UpdateRequest GetUpdateInfo(UpdateInfo& info) = 0;
    virtual UpdateRequest StartUpdate(const UpdateInfo& info, UpdateType type) = 0;
    virtual UpdateRequest CompleteUpdate() = 0;
};

class DesktopReviewService final : public ReviewService {
public:
    int RequestReviewFlow() override { return kErrorUnavailable; }
    int LaunchReviewFlow() override { return kErrorUnavailable; }
};

class DesktopUpdateService final : public UpdateService {
public:
    UpdateRequest GetUpdateInfo(UpdateInfo& info) override;
    UpdateRequest StartUpdate(const UpdateInfo& info, UpdateType type) override;
    UpdateRequest CompleteUpdate() override;
};

}  // namespace platform
