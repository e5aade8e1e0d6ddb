// A popup's usual way in and out: its `root` moves, scales or fades, and an optional `background` dims. In scaled time.
#pragma once

#include "base/enum.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "framework/module/popup/popup_roles.h"
#include "framework/utils/attributes.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace framework {

QS_ENUM(Enum_TransitionType, None, Move, Scale, Fade);
QS_ENUM(Enum_Direction, None, Left, Right, Up, Down);

class DefatulPopupAnimation final : public engine::Component, public IPopupTransition {
public:
    void Bind(engine::Binder& binder) override;
    engine::Routine TransitionInCoroutine() override;
    engine::Routine TransitionOutCoroutine() override;

    /// For an editor: the settings of one kind of transition, by their template names, are shown for that kind only.
    static const std::vector<std::pair<std::string_view, ShowAttribute>>& FieldMarkers();

private:
    struct Timing {
        float duration = 0.3f;
        engine::Ease ease;
    };

    /// One of the two ways: where the popup ends up, and how it gets there.
    struct Way {
        Enum_Direction side;
        Timing move;
        Timing scale;
        Timing alpha;
    };

    void PlaceOutOfSight();
    engine::Tween Play(const Way& way, bool isShown);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::RectTransform> _root;
    Enum_TransitionType _enumTransitionType = Enum_TransitionType::Move;
    float _backgroundAlpha = 1;
    Timing _backgroundFade{.ease = engine::Ease::OutQuad};
    Way _in{Enum_Direction::Right,
            {.ease = engine::Ease::OutBack},
            {.ease = engine::Ease::OutBack},
            {.ease = engine::Ease::OutQuad}};
    Way _out{Enum_Direction::Left,
             {.ease = engine::Ease::InBack},
             {.ease = engine::Ease::InBack},
             {.ease = engine::Ease::InQuad}};
    engine::Tween _sequence;
};

}  // namespace framework
