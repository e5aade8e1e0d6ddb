/*
 * Fades a coloured cover in and out through one tween handle, so a new fade replaces the one in
 * progress. Both fades enter through Begin, which stops the old tween, paints the first colour and
 * shows the targets; Fade then repaints them at each step. With no target bound, Begin returns
 * false and neither the fade nor its action runs.
 */
#include "game/shell/screen_fade_in_out.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "framework/utils/node_extension.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

using engine::Tween;
using framework::CommonExtension::SetActiveGo;

/// On either side of a fade-in's action, so that it runs behind a cover that has been drawn.
constexpr float kSettleSeconds = 0.01f;

}  // namespace

QS_COMPONENT(ScreenFadeInOut);

void ScreenFadeInOut::Bind(engine::Binder& binder) {
    binder.Field("fadeType", type);
    binder.OptionalLink("bgScreenUI", bgScreenUI);
    binder.OptionalLink("bgScreenRenderer", bgScreenRenderer);
    binder.OptionalLink("goLockPanel", goLockPanel);
}

void ScreenFadeInOut::Awake() {
    switch (type) {
        case eType::FRONT: Facade::ScreenFadeInOutFront = this; break;
        case eType::BACK: Facade::ScreenFadeInOutBack = this; break;
        case eType::MID: Facade::ScreenFadeInOutMid = this; break;
    }
}

// With the default duration the action runs after 0.01 s, the fade starts at 0.02 s, and the
// targets are hidden at about 0.52 s.
void ScreenFadeInOut::FadeIn(Color c, Action action, float duration) {
    if (!Begin(c)) return;
    _sequence = Tween::Sequence(this).Unscaled().ChainDelay(kSettleSeconds);
    if (action) _sequence.ChainCallback(std::move(action));
    _sequence.ChainDelay(kSettleSeconds).Chain(Fade(c, c.a, 0, duration)).OnComplete([this] { ShowTargets(false); });
}

void ScreenFadeInOut::FadeOut(Color c, Action action, float duration) {
    if (!Begin({c.r, c.g, c.b, 0})) return;
    // Nothing hides the targets at the end, so the cover stays until FadeIn or Reset takes it
    // away.
    _sequence = Fade(c, 0, c.a, duration).Unscaled();
    if (action) _sequence.OnComplete(std::move(action));
}

void ScreenFadeInOut::FadeOutIn(Color c, Action action, float durationOut, float durationIn) {
    // FadeIn gets an empty action because the caller's has just run. Its Begin repaints the cover
    // at c.a, the alpha at which FadeOut ended, so the two halves join without a jump.
    const auto whenCovered = [this, c, action = std::move(action), durationIn] {
        if (action) action();
        FadeIn(c, {}, durationIn);
    };
    FadeOut(c, whenCovered, durationOut);
}

void ScreenFadeInOut::Reset() {
    _sequence.Stop();
    Paint({0, 0, 0, 0});
    ShowTargets(false);
}

void ScreenFadeInOut::SetActiveLockPanel(bool isActive) {
    SetActiveGo(goLockPanel, isActive);
}

bool ScreenFadeInOut::Begin(Color color) {
    _sequence.Stop();
    Paint(color);
    ShowTargets(true);
    return bgScreenUI || bgScreenRenderer;
}

Tween ScreenFadeInOut::Fade(Color color, float fromAlpha, float toAlpha, float duration) {
    return Tween::Value(this, fromAlpha, toAlpha, duration,
                        [this, color](float alpha) { Paint({color.r, color.g, color.b, alpha}); });
}

void ScreenFadeInOut::Paint(Color color) {
    if (bgScreenRenderer) bgScreenRenderer->color = color;
    if (bgScreenUI) bgScreenUI->SetColor(color);
}

void ScreenFadeInOut::ShowTargets(bool isShown) {
    SetActiveGo(bgScreenRenderer, isShown);
    SetActiveGo(bgScreenUI, isShown);
}

}  // namespace game
