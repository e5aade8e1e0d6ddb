// The tutorial's overlay: a dim with a rounded hole over the target, an arrow beside the hole, a speech panel, and for
// dialogue the guide who speaks. Everything is measured in canvas units, y up.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "game/lobby/tutorial/tutorial_data.h"

namespace engine {
class Spotlight;
class Text;
}  // namespace engine

namespace game {

class TutorialDimController final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Initialize();
    void ShowSpotlight(Ref<engine::RectTransform> target, const TutorialStepData& step);
    /// Follows the target of the step that is showing.
    void UpdateSpotlight(Ref<engine::RectTransform> target);
    void ShowDialogue(const TutorialStepData& step);
    void HideSpotlight();
    /// Between two steps: the hole closes, and the dim goes on blocking the screen.
    void HideSpotlightKeepDim();

    void SetPassthroughHole(bool isOn) { _passthroughHole = isOn; }
    /// The hole that lets touches through does not pulse.
    bool LetsTouchThrough(Vec2 point) const;

private:
    bool ShowMessage(const TutorialStepData& step);
    void DrawHole();
    void UpdateArrowTransform(Vec2 holeSize);
    void UpdateDescriptionTransform();
    void UpdateDialoguePosition(MessagePosition side);
    void Place(Ref<engine::RectTransform> element, Vec2 point) const;
    engine::Routine FadeInSpotlight(float duration);
    engine::Routine PulseAnimation();

    Ref<engine::Spotlight> dimImage;
    Ref<engine::RectTransform> arrowRectS;
    Ref<engine::RectTransform> goDesc;
    Ref<engine::Text> textDesc;
    Ref<Node> goCharacter;

    TutorialStepData _step;
    base::Rect _hole{};
    float _pulseScale = 1;
    float _dimAlpha = 1;
    bool _passthroughHole = false;
};

/// On the dim: turns down the touches that land in an open hole.
class TutorialDimRaycastFilter final : public engine::Component, public engine::ITouchFilter {
public:
    bool TakesTouchAt(Vec2 canvasPoint) const override;
};

}  // namespace game
