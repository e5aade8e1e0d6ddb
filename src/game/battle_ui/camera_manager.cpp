/*
 * Steers the battle camera through static calls on one manager. Position goes through the
 * CameraRig on the camera's node, while the pull-back and the opening framing tween
 * orthographicSize directly. The pull-back's lift and the directional tremble are separate offsets
 * whose sum goes to the rig, so changing one does not erase the other. The rig's zoom, the
 * pull-back and the framing share one size, so when they overlap the last to write wins.
 * InitCamera returns all of this to its starting state, and OnFireAwake must have found the rig
 * before then.
 */
#include "game/battle_ui/camera_manager.h"

#include <algorithm>

#include "engine/animation/curve.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/camera/camera_letterbox.h"
#include "game/battle_ui/camera/camera_rig.h"

namespace game {
namespace {

using engine::Ease;
using engine::Engine;
using engine::Tween;

// ShakeCam uses the enum's value as the index, so the order must follow eCamShake. The names must
// match the rig's presets, since the rig ignores an unknown one.
constexpr std::string_view listShakeLevel3[] = {"CamShake_Weak", "CamShake_Normal", "CamShake_Strong"};
constexpr float kEarthquakeSeconds = 0.4f;
constexpr float kEarthquakeIntensity = 0.2f;
constexpr float kTrembleSpeed = 25;
/// How far apart in the noise the two axes of a tremble are read.
constexpr Vec2 kTrembleAxisGap{100, 50};

}  // namespace

QS_COMPONENT(CameraManager);

void CameraManager::Bind(engine::Binder& binder) {
    binder.Link("mainCam", mainCam);
    binder.Field("pullBackSizeIncrease", _pullBackSizeIncrease);
    binder.Field("pullBackSizeDuration", _pullBackSizeDuration);
    binder.Field("defaultCameraY", _defaultCameraY);
    binder.Field("defaultCameraSize", _defaultCameraSize);
    binder.Field("startZoomInY", _startZoomInY);
    binder.Field("startZoomInSize", _startZoomInSize);
    binder.Field("startZoomOutDuration", _startZoomOutDuration);
    binder.Field("shakeDirection", _shakeDirection);
    binder.Field("shakeIntensity", _shakeIntensity);
}

void CameraManager::OnFireAwake() {
    _rig = mainCam->GetComponent<CameraRig>();
    ApplyLetterbox();
    // The column's width depends on the screen's aspect, so a resize has to work it out again.
    engine::Screen::OnResized().AddListener(this, &CameraManager::ApplyLetterbox);
}

void CameraManager::OnFireDestroy() {
    // The mask is held in a static and survives scene loads, so it would outlive the camera if not
    // removed here.
    CameraLetterbox::Cleanup();
}

// Keeps the height from the zone point to the top of the view: place 1, size 9.6 and a point at -5
// give 15.6. Without a point the last value stays.
void CameraManager::Update() {
    // Measured from the rig's own place: neither a shake nor the pull-back's lift moves the zones.
    if (_zoneRefPoint)
        _cachedZoneMaxDistance = _rig->Place().y + mainCam->orthographicSize - _zoneRefPoint->Position().y;
}

void CameraManager::InitCamera() {
    CameraManager& self = *Inst();
    self._rig->Reset();
    self.ApplyLetterbox();
    // Taken on the first call, after the rig has undone its zoom, so that later calls return to
    // this size and not to one that an effect left behind.
    if (!self._originalSize) self._originalSize = self.mainCam->orthographicSize;
    self.mainCam->orthographicSize = *self._originalSize;
    self._pullBackSizeTween.Stop();
    self._startZoomSequence.Stop();
    // Must be cleared before StopDirectionalShake, which sends the sum of the offsets to the rig.
    self._pullBackOffset = {};
    StopDirectionalShake();
    RegisterZoneRefPoint(nullptr);
}

void CameraManager::ApplyLetterbox() {
    CameraLetterbox::Apply(mainCam);
}

void CameraManager::ApplyEffectOffsets() {
    _rig->SetOffset(_pullBackOffset + _shakeOffset);
}

base::Rect CameraManager::View() {
    return MainCam()->VisibleArea();
}

// Counts the pull-back's lift but leaves out shakes and the tremble, so the edge does not jitter.
float CameraManager::EffectiveScreenTopEdgeY() {
    const CameraManager& self = *Inst();
    return self._rig->Place().y + self.mainCam->orthographicSize + self._pullBackOffset.y;
}

Vec2 CameraManager::ClampInsideScreen(Vec2 position, Vec2 halfSize) {
    const base::Rect view = View();
    // Shrinking the view by the half size keeps the whole box visible: a view from -5.4 to 5.4 and
    // a half width of 1 allow centres from -4.4 to 4.4.
    const Vec2 low = view.min + halfSize;
    const Vec2 high = view.max - halfSize;
    return {base::Clamp(position.x, low.x, high.x), base::Clamp(position.y, low.y, high.y)};
}

bool CameraManager::IsOnScreen(Vec2 worldPosition) {
    const base::Rect view = View();
    // The lower edge is not tested, so a point below the view still counts as on screen.
    return worldPosition.y <= view.max.y && worldPosition.x >= view.min.x && worldPosition.x <= view.max.x;
}

void CameraManager::RegisterZoneRefPoint(Ref<Node> point) {
    Inst()->_zoneRefPoint = point;
    // Reads -1 until the next Update measures from the new point, so no distance from the old one
    // lingers.
    Inst()->_cachedZoneMaxDistance = -1;
}

void CameraManager::PullBackCameraEffect() {
    CameraManager& self = *Inst();
    self.PullTo(self.PulledBackSize(), self._pullBackSizeDuration).WithEase(Ease::OutCubic);
}

void CameraManager::ResetPullBackCameraEffect(float duration) {
    CameraManager& self = *Inst();
    // Unscaled time lets the view return even while the battle's time is stopped.
    self.PullTo(self.OriginalSize(), duration).WithEase(Ease::InOutCubic).Unscaled();
}

Tween CameraManager::PullTo(float size, float duration) {
    _pullBackSizeTween.Stop();
    return _pullBackSizeTween = Tween::Value(this, mainCam->orthographicSize, size, duration, [this](float now) {
               mainCam->orthographicSize = now;
               // Lifting by as much as the half height grows keeps the bottom edge still: from
               // size 9.6 to 11 the lift is 1.4, and 1.4 - 11 is again -9.6.
               _pullBackOffset = {0, now - OriginalSize()};
               ApplyEffectOffsets();
           });
}

float CameraManager::GetPostPullBackEffectTopEdgeY() {
    // Each unit of size still to come raises the top edge by two, one for the half height and one
    // for the lift. From size 9.6 to 11 with the edge at 9.6, the result is 12.4.
    return (Inst()->PulledBackSize() - MainCam()->orthographicSize) * 2 + screenTopEdgeY();
}

float CameraManager::GetPostPullBackEffectLeftEdgeX() {
    // The lift is vertical, so the sides need just the final half width, which is size times
    // aspect.
    return MainCam()->Position().x - Inst()->PulledBackSize() * MainCam()->Aspect();
}

float CameraManager::GetPostPullBackEffectRightEdgeX() {
    return MainCam()->Position().x + Inst()->PulledBackSize() * MainCam()->Aspect();
}

void CameraManager::ApplyStartZoomInInstantly() {
    Inst()->_startZoomSequence.Stop();
    Inst()->SetFraming(StartZoomInSize(), StartZoomInY());
}

engine::Task<> CameraManager::PlayStartZoomInOverTime(float duration) {
    const auto smoothStep = engine::Curve::EaseInOut(0, 0, 1, 1);
    co_await Inst()->FrameOverTime(StartZoomInSize(), StartZoomInY(), duration).WithCurve(smoothStep).Unscaled();
}

engine::Task<> CameraManager::ResetStartZoomCameraEffect(float duration) {
    // A negative duration selects the configured one, while zero is used as given.
    if (duration < 0) duration = StartZoomOutDuration();
    co_await Inst()->FrameOverTime(DefaultCameraSize(), DefaultCameraY(), duration).WithEase(Ease::InOutSine);
}

void CameraManager::SetFraming(float size, float y) {
    mainCam->orthographicSize = size;
    _rig->MoveInstantly({_rig->Place().x, y});
}

Tween CameraManager::FrameOverTime(float size, float y, float duration) {
    _startZoomSequence.Stop();
    // Both starting values are fixed before the tween, because its steps change the size and place
    // that they are read from.
    const float fromSize = mainCam->orthographicSize;
    const float fromY = _rig->Place().y;
    return _startZoomSequence = Tween::Progress(this, duration, [=, this](float progress) {
               SetFraming(base::Lerp(fromSize, size, progress), base::Lerp(fromY, y, progress));
           });
}

engine::Task<> CameraManager::PlayEarthquakeShake() {
    const Ref<CameraRig> rig = Inst()->_rig;
    const Vec2 rest = rig->Place();
    co_await ShakeOnce(kEarthquakeSeconds, kEarthquakeIntensity, rest);
    // The rig may be gone after the wait, so it is tested again before use.
    if (rig) rig->MoveInstantly(rest);
}

engine::Task<> CameraManager::ShakeOnce(float duration, float intensity, Vec2 basePosition) {
    const Ref<CameraRig> rig = Inst()->_rig;
    for (float time = 0; rig && time < duration;) {
        time += Time::UnscaledDeltaTime();
        const Vec2 jolt{Engine::CosmeticRandom().Range(-1.f, 1.f), Engine::CosmeticRandom().Range(-1.f, 1.f)};
        // Time advances before the jolt, so the last pass has a factor of 0 and lands on the base.
        // At 0.1 s of 0.4 s, an intensity of 0.2 is down to 0.15.
        rig->MoveInstantly(basePosition + jolt * intensity * (1 - base::Clamp01(time / duration)));
        co_await engine::NextFrame();
    }
}

void CameraManager::StartDirectionalShake(std::function<bool()> stopCondition) {
    // Two routines would overwrite each other's _shakeOffset, so the earlier one ends first.
    StopDirectionalShake();
    CameraManager& self = *Inst();
    self._shakeRoutine = self.StartRoutine(self.Tremble(std::move(stopCondition)));
}

void CameraManager::StopDirectionalShake() {
    if (!IsInstantiated()) return;
    CameraManager& self = *Inst();
    self._shakeRoutine.Stop();
    // A stopped routine never reaches the clearing at the end of Tremble, so the offset is cleared
    // here.
    self._shakeOffset = {};
    self.ApplyEffectOffsets();
}

engine::Routine CameraManager::Tremble(std::function<bool()> stopCondition) {
    // The edges of the view tremble too, and rules read them, so this is no cosmetic draw.
    const float seed = Engine::Random().Range(0.f, 100.f);
    // An empty condition means that the tremble lasts until StopDirectionalShake.
    while (!stopCondition || !stopCondition()) {
        const auto along = static_cast<float>(Time::Now(engine::Clock::Unscaled)) * kTrembleSpeed;
        const Vec2 noise(engine::Noise(seed, along),
                         engine::Noise(seed + kTrembleAxisGap.x, along + kTrembleAxisGap.y));
        // The noise is centred on zero, so the view swings both ways around its place.
        _shakeOffset = (noise * 2.f - 1.f) * _shakeIntensity * _shakeDirection;
        ApplyEffectOffsets();
        co_await engine::NextFrame();
    }
    _shakeOffset = {};
    ApplyEffectOffsets();
}

void CameraManager::ShakeCam(eCamShake type) {
    // Values below WEAK do nothing, and those above STRONG are lowered to it, which keeps the
    // index inside the table.
    if (type < eCamShake::WEAK) return;
    Inst()->_rig->Shake(listShakeLevel3[static_cast<int>(std::min(type, eCamShake::STRONG))]);
}

void CameraManager::Zoom(float amount, float duration) {
    Inst()->_rig->Zoom(amount, duration);
}

bool CameraManager::HasTarget(Ref<Node> target) {
    return Inst()->_rig->HasTarget(target);
}

void CameraManager::AddTarget(Ref<Node> target) {
    Inst()->_rig->AddTarget(target);
}

void CameraManager::AddTargets(const std::vector<Ref<Node>>& targets) {
    for (const Ref<Node>& target : targets) AddTarget(target);
}

void CameraManager::RemoveTarget(Ref<Node> target) {
    Inst()->_rig->RemoveTarget(target);
}

void CameraManager::RemoveAllTargets() {
    Inst()->_rig->RemoveAllTargets();
}

// While the rig has targets, its next LateUpdate starts gliding from here back toward them, so a
// lasting position needs RemoveAllTargets first.
void CameraManager::MoveInstantly(Vec2 position) {
    Inst()->_rig->MoveInstantly(position);
}

void CameraManager::MoveTo(Vec2 position, float duration) {
    Inst()->_rig->MoveTo(position, duration);
}

}  // namespace game
