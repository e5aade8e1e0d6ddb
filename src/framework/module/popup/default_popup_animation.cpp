/*
 * Shows and hides a popup by moving, scaling or fading it, while an optional background fades
 * alongside. Both directions go through Play, which replaces the running sequence and returns the
 * new one for the coroutine to await. The way in first puts the popup out of sight, unless a
 * sequence is still alive. The way out starts from the present state, so a popup can be turned
 * round halfway in either direction.
 */
#include "framework/module/popup/default_popup_animation.h"

#include "engine/render/screen.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace framework {
namespace {

using base::Vec2;
using engine::RectTransform;
using engine::Tween;

Vec2 OutsidePosition(Enum_Direction side) {
    // Indexed by the enumerator's value, so the order has to follow Enum_Direction; value 0 gives
    // no offset. The product is taken for each axis: on an area of 1080 by 1920, a side direction
    // shifts by 1080 and leaves the height out.
    constexpr Vec2 kDirections[] = {{0, 0}, base::kLeft, base::kRight, base::kUp, base::kDown};
    return kDirections[static_cast<int>(side)] * engine::Screen::AreaOnCanvas().Size();
}

}  // namespace

QS_COMPONENT(DefatulPopupAnimation);

void DefatulPopupAnimation::Bind(engine::Binder& binder) {
    // A Timing is spread over two attributes, one for the duration and one for the ease.
    const auto timing = [&binder](std::string_view duration, std::string_view ease, Timing& field) {
        binder.Field(duration, field.duration);
        binder.Field(ease, field.ease);
    };
    binder.OptionalLink("canvasGroup", _canvasGroup);
    binder.OptionalLink("background", _background);
    binder.OptionalLink("root", _root);
    binder.Field("transitionType", _enumTransitionType);
    binder.Field("backgroundAlpha", _backgroundAlpha);
    binder.Field("appearance", _in.side);
    binder.Field("disappearance", _out.side);
    timing("durationAlpha", "easeFade", _backgroundFade);
    timing("durationInMove", "easeInMove", _in.move);
    timing("durationOutMove", "easeOutMove", _out.move);
    timing("durationInScale", "easeInScale", _in.scale);
    timing("durationOutScale", "easeOutScale", _out.scale);
    timing("durationInAlpha", "easeInAlpha", _in.alpha);
    timing("durationOutAlpha", "easeOutAlpha", _out.alpha);
}

// Pairs a field with the transition type that it matters for. The names have to match those in
// Bind. The background's fields are absent because its fade plays with every type.
const std::vector<std::pair<std::string_view, ShowAttribute>>& DefatulPopupAnimation::FieldMarkers() {
    // Built on the first call and shared afterwards. The views point at string literals, so they
    // stay valid.
    static const auto markers = [] {
        constexpr std::pair<Enum_TransitionType, std::string_view> kFields[] = {
            {Enum_TransitionType::Move, "appearance"},        {Enum_TransitionType::Move, "durationInMove"},
            {Enum_TransitionType::Move, "easeInMove"},        {Enum_TransitionType::Move, "disappearance"},
            {Enum_TransitionType::Move, "durationOutMove"},   {Enum_TransitionType::Move, "easeOutMove"},
            {Enum_TransitionType::Scale, "durationInScale"},  {Enum_TransitionType::Scale, "easeInScale"},
            {Enum_TransitionType::Scale, "durationOutScale"}, {Enum_TransitionType::Scale, "easeOutScale"},
            {Enum_TransitionType::Fade, "durationInAlpha"},   {Enum_TransitionType::Fade, "easeInAlpha"},
            {Enum_TransitionType::Fade, "durationOutAlpha"},  {Enum_TransitionType::Fade, "easeOutAlpha"},
        };
        std::vector<std::pair<std::string_view, ShowAttribute>> list;
        for (const auto& [kind, field] : kFields) list.emplace_back(field, ShowAttribute{"ShowField", {int(kind)}});
        return list;
    }();
    return markers;
}

engine::Routine DefatulPopupAnimation::TransitionInCoroutine() {
    // Without a root nothing plays, not even the background's fade.
    if (!_root) co_return;
    // One that is caught on its way out turns back from where it is.
    if (!_sequence.IsAlive()) PlaceOutOfSight();
    co_await Play(_in, true);
}

engine::Routine DefatulPopupAnimation::TransitionOutCoroutine() {
    if (_root) co_await Play(_out, false);
}

// Each case sets the very property that Play animates for the same type, so the two switches have
// to change together.
void DefatulPopupAnimation::PlaceOutOfSight() {
    switch (_enumTransitionType) {
        case Enum_TransitionType::None: return;
        case Enum_TransitionType::Move: return _root->SetAnchoredPosition(OutsidePosition(_in.side));
        case Enum_TransitionType::Scale: return _root->GetNode()->SetLocalScale(0.f);
        case Enum_TransitionType::Fade: return _canvasGroup->SetAlpha(0);
    }
}

Tween DefatulPopupAnimation::Play(const Way& way, bool isShown) {
    // Serves as the end value for scale and alpha, and as the factor for the background: a
    // background alpha of 0.7 ends at 0.7 on the way in and at 0 on the way out.
    const float presence = isShown ? 1 : 0;
    // The old sequence has to stop first, or two of them would drive the same properties.
    _sequence.Stop();
    _sequence = Tween::Sequence(this);
    if (_background) {
        _sequence.Group(Tween::Alpha(_background, _backgroundAlpha * presence, _backgroundFade.duration)
                            .WithEase(_backgroundFade.ease));
    }

    switch (_enumTransitionType) {
        // Only the background's fade is left, if there is a background.
        case Enum_TransitionType::None: break;
        case Enum_TransitionType::Move:
            // The way in ends at the anchor, whatever its side; that side matters only for the
            // start, in PlaceOutOfSight. The way out ends beyond its own side, so a popup can come
            // from the left and leave downwards.
            _sequence.Group(Tween::Property(_root, &RectTransform::AnchoredPosition,
                                            &RectTransform::SetAnchoredPosition,
                                            isShown ? Vec2(0, 0) : OutsidePosition(way.side), way.move.duration)
                                .WithEase(way.move.ease));
            break;
        case Enum_TransitionType::Scale:
            _sequence.Group(Tween::Scale(_root->GetNode(), presence, way.scale.duration).WithEase(way.scale.ease));
            break;
        case Enum_TransitionType::Fade:
            _sequence.Group(Tween::Alpha(_canvasGroup, presence, way.alpha.duration).WithEase(way.alpha.ease));
            break;
    }
    // The member keeps hold of the sequence as well, so that the next Play can stop it and
    // TransitionInCoroutine can tell whether it is still running.
    return _sequence;
}

}  // namespace framework
