/*
 * Chooses between a provided store service and the desktop's own, and answers update requests at
 * once.
 */
#include "platform/store/store_pages.h"

#include "engine/engine.h"

namespace platform {

// The desktop service is asked for only when FindService returns null.
ReviewService& ReviewService::Current() {
    ReviewService* provided = engine::Engine::FindService<ReviewService>();
    return provided ? *provided : engine::Engine::Service<DesktopReviewService>();
}

UpdateService& UpdateService::Current() {
    UpdateService* provided = engine::Engine::FindService<UpdateService>();
    return provided ? *provided : engine::Engine::Service<DesktopUpdateService>();
}

UpdateRequest DesktopUpdateService::GetUpdateInfo(UpdateInfo& info) {
    // Clears whatever the caller passed in; the defaults say NotAvailable, so the check succeeds
    // and still offers no update.
    info = UpdateInfo{};
    return {.IsSuccessful = true};
}

UpdateRequest DesktopUpdateService::StartUpdate(const UpdateInfo&, UpdateType) {
    return {.IsSuccessful = false, .Error = ReviewService::kErrorUnavailable};
}

UpdateRequest DesktopUpdateService::CompleteUpdate() {
    return {.IsSuccessful = false, .Error = ReviewService::kErrorUnavailable};
}

}  // namespace platform
