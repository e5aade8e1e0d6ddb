/*
 * Plays the part of an ad service with placeholder ads and reports the outcome through events.
 * `Load` marks a unit as loaded and `Show` uses that mark up, so each showing needs a load before
 * it. Events are dispatched a frame or more after the call. The banner methods only write a line
 * to the report.
 */
#include "platform/ads/ad_mediation.h"

#include "base/strings.h"
#include "engine/engine.h"
#include "platform/ads/placeholder_ad.h"
#include "platform/platform.h"
#include "platform/reporting/report_file.h"

namespace platform {
namespace {

constexpr std::string_view kService = "ads";

// Read from the settings at each use. An unknown name counts as normal.
AdBehaviour Behaviour() {
    const std::string name = Platform::Current().Settings()["ads"]["behaviour"].ToString();
    return base::ParseEnum<AdBehaviour>(name).value_or(AdBehaviour::normal);
}

AdInfo InfoOf(AdKind kind, std::string adUnitId, std::string placement = {}) {
    return {std::move(adUnitId), base::ToUpper(base::EnumName(kind)), "placeholder", std::move(placement)};
}

}  // namespace

AdMediation& AdMediation::Get() {
    return engine::Engine::Service<AdMediation>();
}

engine::Task<> AdMediation::Start() {
    // The wait gives the caller time to subscribe before the event.
    co_await engine::NextFrame();
    OnStarted.Dispatch();
}

engine::Task<> AdMediation::Load(AdKind kind, std::string adUnitId) {
    co_await engine::NextFrame();
    if (Behaviour() == AdBehaviour::no_fill) co_return Events(kind).OnLoadFailed.Dispatch({"NoFill", "No ad to show"});
    _loaded.insert(adUnitId);
    Events(kind).OnLoaded.Dispatch(InfoOf(kind, adUnitId));
}

engine::Task<> AdMediation::Show(AdKind kind, std::string adUnitId, std::string placement) {
    const AdEvents& events = Events(kind);
    // The erase runs first, so a forced display failure uses the loaded ad up as well. Showing a
    // unit that is not loaded fails the same way.
    if (_loaded.erase(adUnitId) == 0 || Behaviour() == AdBehaviour::display_failure) {
        co_await engine::NextFrame();
        co_return events.OnDisplayFailed.Dispatch({"AdDisplayFailed", "The ad could not be shown"});
    }
    // Up at once, so that a second tap cannot reach the button underneath.
    const engine::Task<bool> watching = PlaceholderAd::Play();
    const AdInfo info = InfoOf(kind, adUnitId, placement);
    co_await engine::NextFrame();
    events.OnDisplayed.Dispatch(info);
    // The wait stands on the left of the test so that it happens for each kind of ad. With the
    // sides swapped, an ad without a reward would be reported hidden while still on screen. A
    // reward needs a true result and is reported before the ad is hidden.
    if (co_await watching && kind == AdKind::rewarded) events.OnReceivedReward.Dispatch(info);
    events.OnHidden.Dispatch(info);
}

void AdMediation::CreateBanner(std::string_view adUnitId) const {
    ReportFile::Get().Write(kService, "create_banner", adUnitId);
}

void AdMediation::ShowBanner(std::string_view adUnitId) const {
    ReportFile::Get().Write(kService, "show_banner", adUnitId);
}

void AdMediation::HideBanner(std::string_view adUnitId) const {
    ReportFile::Get().Write(kService, "hide_banner", adUnitId);
}

void AdMediation::DestroyBanner(std::string_view adUnitId) const {
    ReportFile::Get().Write(kService, "destroy_banner", adUnitId);
}

}  // namespace platform
