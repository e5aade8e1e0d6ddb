#include "game/battle_ui/hud/hud_area.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.8f;

}  // namespace

QS_COMPONENT(HudArea);

void HudArea::Bind(engine::Binder& binder) {
    Widget::Bind(binder);
    binder.Field("from", _from);
}

void HudArea::SlideIn() {
    _slide.Complete();
    const auto rect = GetRect();
    const Vec2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition(place + _from * engine::Canvas::ScreenArea().Size());
    // Unscaled, since a card choice may stop the battle before the HUD is in, and its card flies to the bottom bar.
    _slide = engine::Tween::Property(rect, &engine::RectTransform::AnchoredPosition,
                                     &engine::RectTransform::SetAnchoredPosition, place, kSlideSeconds)
                 .WithEase(engine::Ease::OutCubic)
                 .Unscaled();
}

}  // namespace game
