/*
 * Moves a label up by the bounce height and back in one unscaled sequence, whose closing delay
 * serves as the cooldown.
 */
#include "game/shell/effects/text_bounce_effect.h"

#include "engine/scene/binder.h"

namespace game {

QS_COMPONENT(TextBounceEffect);

void TextBounceEffect::Bind(engine::Binder& binder) {
    Widget::Bind(binder);
    binder.Field("bounceHeight", _bounceHeight);
    binder.Field("bounceDuration", _bounceDuration);
    binder.Field("cooldown", _cooldown);
}

void TextBounceEffect::Play() {
    using engine::RectTransform;
    // A hop begun midway would take the raised position for its origin, and the label would creep
    // upwards. By default the sequence lives for 0.15 + 0.15 + 0.2 = 0.5 seconds.
    if (_hop.IsAlive()) return;
    const auto moveTo = [this](Vec2 to) {
        return engine::Tween::Property(GetRect(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                       to, _bounceDuration);
    };
    const Vec2 origin = GetRect()->AnchoredPosition();
    _hop = engine::Tween::Sequence(this)
               .Unscaled()
               .Chain(moveTo(origin + Vec2(0, _bounceHeight)))
               .Chain(moveTo(origin).WithEase(engine::Ease::InQuad))
               .ChainDelay(_cooldown);
}

}  // namespace game
