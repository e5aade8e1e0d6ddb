/*
 * Puts the notice on screen and counts it down frame by frame, then destroys it. The task gives
 * true when the time ran out and false when the close handler had set the shared flag first.
 */
#include "platform/ads/placeholder_ad.h"

#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace platform {

QS_COMPONENT(PlaceholderAd);

engine::Task<bool> PlaceholderAd::Play() {
    const engine::Ref<PlaceholderAd> ad = engine::Instantiate<PlaceholderAd>("PlaceholderAd");
    engine::Scenes::Get().DontDestroyOnLoad(ad->GetNode());
    return ad->CountDown();
}

void PlaceholderAd::Bind(engine::Binder& binder) {
    binder.Link("countdown", _countdown);
    binder.Link("progress", _progress);
    binder.Field("seconds", _seconds);
    binder.Handler("OnClickClose", [this] { _isClosed = true; });
}

engine::Task<bool> PlaceholderAd::CountDown() {
    for (float left = _seconds; left > 0.f && !_isClosed; left -= engine::Time::DeltaTime(engine::Clock::Real)) {
        _countdown->SetText(std::to_string(base::CeilToInt(left)));
        // The bar fills as the time runs out: with 3 seconds set and 1.5 left it gets 0.5, and the
        // text rounds up to 2.
        _progress->SetValue(1.f - left / _seconds);
        co_await engine::NextFrame();
    }
    engine::Destroy(GetNode());
    co_return !_isClosed;
}

}  // namespace platform
