/*
 * Fans clips, speed, colour and skins out to the skeletons that Bind gathers, and passes their
 * start, complete and named events to the unit's module. The aim bone is separate state beside the
 * clips: SetBoneWorldPosition stores a target, the OnPosed listener pulls the bone toward it after
 * a pose, and Update counts down a release until DropAimBone clears it. Queries read the front
 * skeleton without a check, so they rely on Bind having refused an empty list.
 */
#include "game/battle_ui/animation/anim_model_spine.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/animation/spine_skin_util.h"
#include "game/battle_ui/unit_anim_module.h"

namespace game {
namespace {

constexpr int kMainTrack = 0;
constexpr float kOverlayFadeSeconds = 0.2f;

}  // namespace

QS_COMPONENT(AnimModelSpine);

void AnimModelSpine::Bind(engine::Binder& binder) {
    AnimModelBase::Bind(binder);
    binder.Field("mixDuration", _mixDuration);
    binder.WhenBuilt([this, &element = binder.GetElement()] {
        _saUnit = GetComponentsInChildren<engine::Skeleton>(engine::Search::IncludeInactive);
        if (_saUnit.empty()) element.Fail("an AnimModelSpine needs a Skeleton at or below it");
        for (const auto& skeleton : _saUnit) ListenTo(skeleton);
    });
}

void AnimModelSpine::ListenTo(Ref<engine::Skeleton> skeleton) {
    // Tested at each event rather than at subscription, because the listeners are attached before
    // Init hands over a module. Events that arrive while the component is disabled are dropped.
    const auto isHeard = [this] { return _animModule && IsActiveAndEnabled(); };
    skeleton->OnStart.AddListener(this, [=, this] {
        if (isHeard()) _animModule->OnStartEvent();
    });
    skeleton->OnComplete.AddListener(this, [=, this](int track) {
        // An overlay that ends must not look like the end of the main clip. Each skeleton reports
        // for itself, so a body of two sends two completions.
        if (isHeard() && track == kMainTrack) _animModule->OnCompleteEvent();
    });
    skeleton->OnEvent.AddListener(this, [=, this](const std::string& name) {
        if (isHeard()) _animModule->OnEvent(name);
    });
    // Pulling after the pose keeps the animation from overwriting the aimed bone.
    skeleton->OnPosed.AddListener(this, [=, this] { PullAimBone(*skeleton); });
}

void AnimModelSpine::Update() {
    if (!_isReleasing) return;
    _releaseTimer -= Time::DeltaTime();
    if (_releaseTimer <= 0) DropAimBone();
}

void AnimModelSpine::Init(Ref<UnitAnimModule> unitAnim) {
    // An aim left from earlier use would bend the new unit's bone toward a stale point.
    DropAimBone();
    for (const auto& skeleton : _saUnit) skeleton->Reset();
    AnimModelBase::Init(unitAnim);
}

void AnimModelSpine::SetTimeScale(float time) {
    for (const auto& skeleton : _saUnit) skeleton->speed = time;
}

float AnimModelSpine::GetTimeScale() const {
    return _saUnit.front()->speed;
}

float AnimModelSpine::GetProgress() const {
    const auto& playback = _saUnit.front()->Current(kMainTrack);
    return playback ? playback.ClipTime() / playback.Length() : 0;
}

void AnimModelSpine::PlayAnimation(std::string_view keyName, bool isLoop, double timeScale, int trackIndex) {
    if (!IsActiveInHierarchy() || !_saUnit.front()->HasClip(keyName)) return;
    for (const auto& skeleton : _saUnit) {
        const auto& playing = skeleton->Current(trackIndex);
        // A clip still running is skipped together with its new timeScale, while a finished one
        // starts again.
        if (playing.Name() == keyName && !playing.IsComplete()) continue;

        skeleton->speed = static_cast<float>(timeScale);
        skeleton->SetAnimation(trackIndex, keyName, isLoop, _mixDuration);
        // A one-shot overlay is followed by an empty clip that fades it out, so the main track
        // shows through again.
        if (trackIndex != kMainTrack && !isLoop) skeleton->AddEmptyAnimation(trackIndex, kOverlayFadeSeconds);
    }
}

void AnimModelSpine::SetSkeletonColor(Color color) {
    for (const auto& skeleton : _saUnit) skeleton->SetColor(color);
}

float AnimModelSpine::GetRemainingTime(int trackIndex) const {
    return _saUnit.front()->Current(trackIndex).RemainingTime();
}

std::string AnimModelSpine::GetCurrentTrackName(int trackIndex) const {
    return std::string(_saUnit.front()->Current(trackIndex).Name());
}

void AnimModelSpine::ClearTrack(int trackIndex, float mixDuration) {
    for (const auto& skeleton : _saUnit) skeleton->SetEmptyAnimation(trackIndex, mixDuration);
}

Vec2 AnimModelSpine::GetBoneWorldPosition(std::string_view boneName) const {
    const Ref<Node> bone = _saUnit.front()->FindNode(boneName);
    return bone ? bone->Position() : GetSkeletonPosition();
}

Vec2 AnimModelSpine::GetSkeletonPosition() const {
    return _saUnit.front()->Position();
}

void AnimModelSpine::ApplySkin(int characterSkinId, int weaponSkinId) {
    for (const auto& skeleton : _saUnit) SpineSkinUtil::ApplyCharacterAndGun(skeleton, characterSkinId, weaponSkinId);
}

void AnimModelSpine::ApplyCoreSkin(int coreSkinId) {
    for (const auto& skeleton : _saUnit) SpineSkinUtil::ApplyCore(skeleton, coreSkinId);
}

void AnimModelSpine::SetBoneWorldPosition(std::string_view boneName, Vec2 worldPosition) {
    _pendingBoneName = boneName;
    _pendingBoneWorldPos = worldPosition;
    _hasPendingBone = true;
    // A new aim cancels a release under way, and the next pose pulls at full strength.
    _isReleasing = false;
}

void AnimModelSpine::ClearPendingAimBone(float smoothDuration) {
    if (!_hasPendingBone) return;
    if (smoothDuration <= 0) return DropAimBone();
    // Repeated calls do not restart the countdown, though a duration of zero or less still drops
    // the aim at once.
    if (_isReleasing) return;
    _releaseDuration = _releaseTimer = smoothDuration;
    _isReleasing = true;
}

void AnimModelSpine::PullAimBone(engine::Skeleton& skeleton) const {
    if (!_hasPendingBone) return;
    // Runs from 0, fully held, to 1, fully let go: with 0.1 s left of 0.4 s it is 0.75. The
    // divisor is above zero, because ClearPendingAimBone never starts a release otherwise.
    const float release = _isReleasing ? 1 - base::Clamp01(_releaseTimer / _releaseDuration) : 0;
    skeleton.PullBone(_pendingBoneName, _pendingBoneWorldPos, release);
}

void AnimModelSpine::DropAimBone() {
    _hasPendingBone = false;
    _isReleasing = false;
}

}  // namespace game
