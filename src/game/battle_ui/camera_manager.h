// The battle's camera. Everything asks it where the edges of the visible world are, and it plays the camera's part in a
// battle: the close-up at the start, the slow pull-back for a boss, and the shakes. Its template is "BattleCamera".
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CameraRig;

enum class eCamShake { WEAK, NORMAL, STRONG };

class CameraManager final : public framework::SingletonBehaviour<CameraManager> {
public:
    static constexpr std::string_view SingletonPrefab = "BattleCamera";

    void Bind(engine::Binder& binder) override;
    void Update() override;

    Ref<engine::Camera> GameCamera() const { return mainCam; }
    static Ref<engine::Camera> MainCam() { return Inst()->mainCam; }
    /// Resets the camera for a new battle.
    static void InitCamera();

    // The view, in world units.

    static base::Rect View();
    static float screenLeftEdgeX() { return View().min.x; }
    static float screenRigthEdgeX() { return View().max.x; }
    static float screenTopEdgeY() { return View().max.y; }
    static float screenBottomEdgeY() { return View().min.y; }
    /// The top edge without any shake.
    static float EffectiveScreenTopEdgeY();
    static Vec2 ClampInsideScreen(Vec2 position, Vec2 halfSize);
    /// What is below the bottom edge still counts.
    static bool IsOnScreen(Vec2 worldPosition);

    /// The height that the distance damage zones share, from their reference point up; -1 until it is measured.
    static float ZoneMaxDistance() { return Inst()->_cachedZoneMaxDistance; }
    static void RegisterZoneRefPoint(Ref<Node> point);

    // The pull-back opens the top and the sides, and keeps the bottom edge where it is.

    static void PullBackCameraEffect();
    static void ResetPullBackCameraEffect(float duration = 0.5f);
    static float GetPostPullBackEffectTopEdgeY();
    static float GetPostPullBackEffectLeftEdgeX();
    static float GetPostPullBackEffectRightEdgeX();

    // The close-up on the dome.

    static void ApplyStartZoomInInstantly();
    /// In unscaled time.
    static engine::Task<> PlayStartZoomInOverTime(float duration);
    /// Back to the normal view. A negative duration stands for StartZoomOutDuration.
    static engine::Task<> ResetStartZoomCameraEffect(float duration = -1);
    static float DefaultCameraY() { return Inst()->_defaultCameraY; }
    static float DefaultCameraSize() { return Inst()->_defaultCameraSize; }
    static float StartZoomInY() { return Inst()->_startZoomInY; }
    static float StartZoomInSize() { return Inst()->_startZoomInSize; }
    static float StartZoomOutDuration() { return Inst()->_startZoomOutDuration; }
    static float NormalTopY() { return DefaultCameraY() + DefaultCameraSize(); }
    static float IntroTopY() { return StartZoomInY() + StartZoomInSize(); }

    // Shakes. The first two run in unscaled time, so they also play over a frozen battle.

    static engine::Task<> PlayEarthquakeShake();
    static engine::Task<> ShakeOnce(float duration, float intensity, Vec2 basePosition);
    /// Trembles until the condition holds, or with none until it is stopped.
    static void StartDirectionalShake(std::function<bool()> stopCondition = {});
    static void StopDirectionalShake();
    static void ShakeCam(eCamShake type);

    // The rig.

    static void Zoom(float amount, float duration);
    static bool HasTarget(Ref<Node> target);
    static void AddTarget(Ref<Node> target);
    static void AddTargets(const std::vector<Ref<Node>>& targets);
    static void RemoveTarget(Ref<Node> target);
    static void RemoveAllTargets();
    static void MoveInstantly(Vec2 position);
    static void MoveTo(Vec2 position, float duration);

private:
    void OnFireAwake() override;
    void OnFireDestroy() override;

    void ApplyLetterbox();
    void ApplyEffectOffsets();
    float OriginalSize() const { return _originalSize.value_or(_defaultCameraSize); }
    float PulledBackSize() const { return OriginalSize() + _pullBackSizeIncrease; }
    engine::Tween PullTo(float size, float duration);
    void SetFraming(float size, float y);
    engine::Tween FrameOverTime(float size, float y, float duration);
    engine::Routine Tremble(std::function<bool()> stopCondition);

    Ref<engine::Camera> mainCam;
    Ref<CameraRig> _rig;
    float _pullBackSizeIncrease = 1;
    float _pullBackSizeDuration = 7;
    float _defaultCameraY = 0;
    float _defaultCameraSize = 5;
    float _startZoomInY = -1.5f;
    float _startZoomInSize = 3.5f;
    float _startZoomOutDuration = 1;
    Vec2 _shakeDirection{0, 1};
    float _shakeIntensity = 0.15f;

    Ref<Node> _zoneRefPoint;
    float _cachedZoneMaxDistance = -1;
    std::optional<float> _originalSize;
    Vec2 _pullBackOffset{};
    Vec2 _shakeOffset{};
    engine::RoutineHandle _shakeRoutine;
    engine::Tween _pullBackSizeTween;
    engine::Tween _startZoomSequence;
};

}  // namespace game
