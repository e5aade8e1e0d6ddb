// Covers and uncovers the screen with a colour, on an image of the interface, a sprite in the world, or both. It runs
// in unscaled time, and each operation stops the one before it.
#pragma once

#include <functional>

#include "base/enum.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The slot of the Facade that a fader takes.
QS_ENUM(eScreenFadeType, FRONT, BACK, MID);

class ScreenFadeInOut final : public engine::Component {
public:
    using eType = eScreenFadeType;
    using Action = std::function<void()>;
    static constexpr float FADE_TIME = 0.5f;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override { SetActiveLockPanel(false); }

    /// Covers at once, runs the action, and uncovers.
    void FadeIn(Color c, Action action = {}, float duration = FADE_TIME);
    /// Covers gradually, runs the action, and stays.
    void FadeOut(Color c, Action action = {}, float duration = FADE_TIME);
    void FadeOutIn(Color c, Action action = {}, float durationOut = FADE_TIME, float durationIn = FADE_TIME);
    void Reset();
    void SetActiveLockPanel(bool isActive);

private:
    /// Stops the running fade and shows the targets in this colour. False if there are none.
    bool Begin(Color color);
    engine::Tween Fade(Color color, float fromAlpha, float toAlpha, float duration);
    void Paint(Color color);
    void ShowTargets(bool isShown);

    eType type = eType::FRONT;
    Ref<engine::Image> bgScreenUI;
    Ref<engine::SpriteRenderer> bgScreenRenderer;
    Ref<Node> goLockPanel;
    engine::Tween _sequence;
};

}  // namespace game
