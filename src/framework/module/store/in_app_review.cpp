/*
 * Runs the store's review in two steps, request and then launch, and turns to the store page when
 * either gives a non-zero error. The work runs in a forgotten coroutine, so the callback is the
 * only sign to the caller that it has ended. The page address comes from the settings and is
 * checked for a marker before it is opened.
 */
#include "framework/module/store/in_app_review.h"

#include "base/format.h"
#include "base/log.h"
#include "base/record.h"
#include "engine/async/wait.h"
#include "framework/utils/kiv.h"
#include "platform/platform.h"
#include "platform/store/store_pages.h"

namespace framework {
namespace {

struct StoreReviewSettings {
    std::string PageLink{InAppReview::kUnsetMarker};

    void Fields(base::FieldList& fields) { fields("pageLink", PageLink); }
};

}  // namespace

void InAppReview::RequestReview(Callback callback) {
    Review(std::move(callback)).Forget();
}

engine::Task<> InAppReview::Review(Callback callback) {
    co_await engine::NextFrame();
    platform::ReviewService& store = platform::ReviewService::Current();

    // Without a successful request there is nothing to launch, so this path runs the callback
    // itself and ends.
    if (const int error = store.RequestReviewFlow(); error != 0) {
        base::LogError(base::Format("RequestReviewFlow error : {0}", error));
        ReviewException();
        if (callback) callback();
        co_return;
    }
    if (const int error = store.LaunchReviewFlow(); error != 0) {
        base::LogError(base::Format("LaunchReviewFlow error : {0}", error));
        // No return here: the shared callback below also serves a failed launch.
        ReviewException();
    }
    if (callback) callback();
}

std::string InAppReview::StorePageLink() {
    platform::Platform& device = platform::Platform::Current();
    const auto settings = device.Settings().Section<StoreReviewSettings>("storeReview");
    // A link of "shop?id={0}" and a package id of "com.example.game" give
    // "shop?id=com.example.game". The marker holds no placeholder, so it passes through unchanged.
    return base::Format(settings.PageLink, device.PackageId());
}

void InAppReview::ReviewException() {
    const std::string link = StorePageLink();
    // Searches the whole link, so an address that holds the marker only in part is refused too.
    if (link.find(kUnsetMarker) != std::string::npos) {
        kiv::LogError("InAppReview::ReviewException => OpenURL : Fix-ME 설정 누락.");
        return;
    }
    platform::Platform::Current().OpenLink(link);
}

}  // namespace framework
