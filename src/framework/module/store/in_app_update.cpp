/*
 * Drives a store update as a chain of routines: a check queries the store, a start routine
 * requests the update in the chosen type, and a flexible one goes on to a completing routine. Each
 * step starts the next only if the store's answer allows it. The entry points return nothing, so
 * outcomes are left in the public flags and the progress value, which a screen can read.
 */
#include "framework/module/store/in_app_update.h"

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"

namespace framework {
namespace {

using platform::UpdateAvailability;
using platform::UpdateInfo;
using platform::UpdateService;
using platform::UpdateType;

// Fetched anew for each call, so no routine keeps a reference to the service across a wait.
platform::UpdateService& Store() {
    return UpdateService::Current();
}

}  // namespace

QS_COMPONENT(InAppUpdate);

void InAppUpdate::CheckImmediateUpdate() {
    StartRoutine(CheckForImmediateUpdate());
}

void InAppUpdate::CheckFlexibleUpdate() {
    StartRoutine(CheckForFlexibleUpdate());
}

engine::Routine InAppUpdate::CheckForImmediateUpdate() {
    UpdateInfo info;
    co_await engine::NextFrame();
    // Without an answer from the store there is nothing to decide on, so the check ends with the
    // flag cleared.
    if (!Store().GetUpdateInfo(info).IsSuccessful) {
        IsValidImmediateUpdate = false;
        kiv::LogError("Failed to retrieve update info.");
        co_return;
    }
    // Tested before the general case, because an update in progress is also "not Available" and
    // would otherwise be logged as no update.
    if (info.Availability == UpdateAvailability::DeveloperTriggeredInProgress) {
        // The download that was started before goes on as a flexible one.
        StartRoutine(StartFlexibleUpdate(info));
    } else if (info.Availability != UpdateAvailability::Available) {
        IsValidImmediateUpdate = false;
        kiv::Log(base::Format("[CheckForImmediateUpdate] No update available or update type not allowed. [{0}]",
                              static_cast<int>(info.Availability)));
    } else if (info.IsImmediateAllowed) {
        // An available update that does not allow the immediate type starts nothing and leaves the
        // flag as it was.
        StartRoutine(StartImmediateUpdate(info));
    }
}

// Unlike the immediate check, this one does not take up an update in progress: it counts as not
// available, which clears the flag.
engine::Routine InAppUpdate::CheckForFlexibleUpdate() {
    UpdateInfo info;
    co_await engine::NextFrame();
    if (!Store().GetUpdateInfo(info).IsSuccessful) {
        IsValidFlexibleUpdate = false;
        kiv::LogError("Failed to retrieve update info.");
        co_return;
    }
    if (info.Availability != UpdateAvailability::Available) {
        IsValidFlexibleUpdate = false;
        kiv::Log(base::Format("[CheckForFlexibleUpdate] No update available or update type not allowed. [{0}]",
                              static_cast<int>(info.Availability)));
    } else if (info.IsFlexibleAllowed) {
        StartRoutine(StartFlexibleUpdate(info));
    }
}

// Takes the info by value, so the routine has its own copy after the check that started it has
// ended.
engine::Routine InAppUpdate::StartImmediateUpdate(UpdateInfo info) {
    co_await engine::NextFrame();
    const platform::UpdateRequest request = Store().StartUpdate(info, UpdateType::Immediate);
    // The order matters: an error sets the flag so that another attempt may be made, and a success
    // after it clears the flag. A request with neither leaves the flag unchanged.
    if (request.Error != 0) IsValidImmediateUpdate = true;
    if (request.IsSuccessful) {
        IsValidImmediateUpdate = false;
        kiv::Log("Immediate update started successfully.");
    } else {
        kiv::LogError("Failed to start immediate update.");
    }
}

engine::Routine InAppUpdate::StartFlexibleUpdate(UpdateInfo info) {
    const platform::UpdateRequest request = Store().StartUpdate(info, UpdateType::Flexible);
    kiv::Log(base::Format("Flexible update start : {0}", request.Error));
    co_await engine::NextFrame();
    kiv::Log(base::Format("Flexible update yield : {0}", request.Error));
    // A refused download has nothing to install: it is neither reported as done nor completed.
    if (request.Error != 0 || !request.IsSuccessful) {
        // Progress goes back to 0 and the flag is set, so a screen can offer another attempt.
        FlexibleUpdateProgress = 0;
        IsValidFlexibleUpdate = true;
        kiv::LogError("Failed to start flexible update.");
        co_return;
    }
    kiv::Log("Flexible update completed successfully.");
    StartRoutine(CompleteFlexibleUpdate());
}

// Progress reaches 1 only when the store confirms the completion; a failure leaves it where it
// stood. The flag is cleared in both cases.
engine::Routine InAppUpdate::CompleteFlexibleUpdate() {
    co_await engine::NextFrame();
    if (Store().CompleteUpdate().IsSuccessful) {
        FlexibleUpdateProgress = 1;
        kiv::Log("Flexible update completed successfully.");
    } else {
        kiv::LogError("Failed to complete flexible update.");
    }
    IsValidFlexibleUpdate = false;
}

engine::Routine InAppUpdate::TrackDownloadProgress() {
    while (true) {
        kiv::LogError("TrackDownloadProgress");
        UpdateInfo info;
        co_await engine::NextFrame();
        if (Store().GetUpdateInfo(info).IsSuccessful) {
            if (info.Status != platform::InstallStatus::Downloading) {
                StartRoutine(CompleteFlexibleUpdate());
                co_return;
            }
            if (info.TotalBytes > 0) {
                FlexibleUpdateProgress = static_cast<float>(info.BytesDownloaded) / static_cast<float>(info.TotalBytes);
            }
        }
        co_await engine::DelayReal(kProgressPollSeconds);
    }
}

}  // namespace framework
