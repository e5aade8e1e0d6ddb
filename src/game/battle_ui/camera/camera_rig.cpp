/*
 * Splits the camera's position into three parts, _place, _offset and _shake, which PlaceCamera
 * adds up after a change. Following and MoveTo both steer _place through MoveInstantly, while zoom
 * and shake run on their own tweens beside them. A new move, zoom or shake stops the previous one
 * of its kind.
 */
#include "game/battle_ui/camera/camera_rig.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/binder.h"

namespace game {

using engine::Ease;
using engine::Tween;

QS_COMPONENT(CameraRig);

void CameraRig::Bind(engine::Binder& binder) {
    _camera = binder.Require<engine::Camera>();
    binder.Field("followSeconds", _followSeconds);
    for (const engine::Element* shake : binder.Data("Shake")) {
        _presets.push_back({shake->Require<std::string>("name"), shake->Require<float>("strength"),
                            shake->Require<float>("duration"), shake->Require<float>("frequency")});
    }
}

void CameraRig::Awake() {
    _place = Position();
    _startSize = _camera->orthographicSize;
}

void CameraRig::LateUpdate() {
    // Targets that have become null must go before the average, which reads their positions and
    // divides by their number.
    std::erase(_targets, nullptr);
    // Without targets the average would stay at zero and draw the rig to the origin, so it holds
    // its place.
    if (_targets.empty() || Time::DeltaTime() == 0) return;

    Vec2 middle{};
    for (const Ref<Node>& target : _targets) middle += target->Position() / static_cast<float>(_targets.size());
    MoveInstantly(base::SmoothDamp(_place, middle, _velocity, _followSeconds, Time::DeltaTime()));
}

void CameraRig::MoveInstantly(Vec2 place) {
    _place = place;
    PlaceCamera();
}

void CameraRig::MoveTo(Vec2 place, float duration) {
    _moving.Stop();
    _moving =
        Tween::Value(this, _place, place, duration, [this](Vec2 at) { MoveInstantly(at); }).WithEase(Ease::InOutBack);
}

void CameraRig::SetOffset(Vec2 offset) {
    _offset = offset;
    PlaceCamera();
}

void CameraRig::Zoom(float amount, float duration) {
    // The amount is added to the size reached so far: a zoom of 1 called at size 5.4 ends at 6.4,
    // even if it interrupts another.
    const float from = _camera->orthographicSize;
    _zooming.Stop();
    _zooming = Tween::Value(this, from, from + amount, duration, [this](float size) {
                   _camera->orthographicSize = size;
               }).WithEase(Ease::InOutSine);
}

void CameraRig::Shake(std::string_view name) {
    const auto found = std::find_if(_presets.begin(), _presets.end(), [&](const auto& p) { return p.name == name; });
    if (found == _presets.end()) return;

    const auto tremble = [this, preset = *found](float progress) {
        const float along = progress * preset.duration * preset.frequency;
        const Vec2 noise(engine::Noise(along, 0.5f), engine::Noise(0.5f, along));
        // Noise from 0 to 1 becomes -1 to 1, then fades out: strength 0.04 at half progress gives
        // at most 0.02 per axis, and the end leaves no offset.
        _shake = (noise * 2.f - 1.f) * preset.strength * (1 - progress);
        PlaceCamera();
    };
    _shaking.Stop();
    _shaking = Tween::Progress(this, found->duration, tremble).WithEase(Ease::Linear);
}

void CameraRig::Reset() {
    for (const Tween& tween : {_moving, _zooming, _shaking}) tween.Stop();
    RemoveAllTargets();
    _camera->orthographicSize = _startSize;
    _offset = _shake = _velocity = {};
    // Comes last, so that the camera is placed with the offsets already cleared.
    MoveInstantly({});
}

bool CameraRig::HasTarget(Ref<Node> target) const {
    return std::find(_targets.begin(), _targets.end(), target) != _targets.end();
}

void CameraRig::AddTarget(Ref<Node> target) {
    if (!HasTarget(target)) _targets.push_back(target);
}

}  // namespace game
