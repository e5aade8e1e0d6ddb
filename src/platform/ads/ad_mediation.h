// The desktop's stand-in for an ad-mediation library. It contacts nobody and earns nothing: an "ad" is a short overlay
// that says it is a placeholder, and can be closed early. The setting ads.behaviour makes it fail instead.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace platform {

QS_ENUM(AdKind, rewarded, interstitial, app_open, banner);
QS_ENUM(AdBehaviour, normal, no_fill, display_failure);

struct AdInfo {
    std::string AdUnitId;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    /// US dollars.
    double Revenue = 0.0;
};

struct AdError {
    std::string Code;
    std::string Message;
};

/// What can happen to the ads of one kind.
struct AdEvents {
    engine::Event<const AdInfo&> OnLoaded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdInfo&> OnDisplayed;
    /// No OnHidden follows.
    engine::Event<const AdError&> OnDisplayFailed;
    engine::Event<const AdInfo&> OnClicked;
    engine::Event<const AdInfo&> OnRevenuePaid;
    /// Before OnHidden.
    engine::Event<const AdInfo&> OnReceivedReward;
    engine::Event<const AdInfo&> OnHidden;
    engine::Event<const AdInfo&> OnExpanded;
    engine::Event<const AdInfo&> OnCollapsed;
};

/// Every event comes on the main thread, in a later frame than the call that causes it.
class AdMediation {
public:
    static AdMediation& Get();

    engine::Task<> Start();
    engine::Task<> Load(AdKind kind, std::string adUnitId);
    bool IsReady(std::string_view adUnitId) const { return _loaded.contains(adUnitId); }
    engine::Task<> Show(AdKind kind, std::string adUnitId, std::string placement);

    /// A desktop has no place for a banner, so these are only written to the report file.
    void CreateBanner(std::string_view adUnitId) const;
    void ShowBanner(std::string_view adUnitId) const;
    void HideBanner(std::string_view adUnitId) const;
    void DestroyBanner(std::string_view adUnitId) const;

    AdEvents& Events(AdKind kind) { return _events[static_cast<std::size_t>(kind)]; }
    engine::Event<> OnStarted;

private:
    std::array<AdEvents, 4> _events;
    std::set<std::string, std::less<>> _loaded;
};

}  // namespace platform
