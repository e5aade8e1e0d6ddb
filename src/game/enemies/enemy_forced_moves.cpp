// The ways in which others move an enemy: knockbacks, holds, pulls and teleports.

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/spec_call.h"

namespace game {
namespace {

// Limits the push and the shake each on its own, so that hits landing together cannot add up
// without end.
constexpr float kMaxReactionSpeed = 15.f;
constexpr float kSettledSqrSpeed = 0.001f;
constexpr float PullHoldTime = 0.05f;
/// Of each of a dodge's three steps: shrinking, being gone, growing.
constexpr float kTeleportStepSeconds = 0.2f;

// The kinds of move are bit flags, so one shared bit is enough.
bool Includes(eForcedMove set, eForcedMove move) {
    return (static_cast<int>(set) & static_cast<int>(move)) != 0;
}

}  // namespace

bool Enemy::IsForcedMoveImmune(eForcedMove type) const {
    return Includes(ForcedMoveImmunity() | _dynamicForcedMoveImmunity, type);
}

bool Enemy::CanBeKnockedBack() const {
    return !IsDead() && !IsKnockbackImmune() && !IsForcedMoveImmune(eForcedMove::Knockback);
}

// The source is put right below the enemy, which makes the push point straight up. A force of 200
// gives a speed of 2.
void Enemy::KnockbackUpward(float force) {
    if (CanBeKnockedBack()) TriggerReaction(Position() + base::kDown, force * 0.01f);
}

void Enemy::TriggerReaction(Vec2 hitSourcePosition, float hitIntensity) {
    // Only the first hit notes the resting place. Later ones find the reaction running and add to
    // its speeds, so a shaken position is not taken for the resting one.
    if (!_reaction) _reaction = Reaction{.stablePosition = Position()};
    const Vec2 push = base::Normalized(Position() - hitSourcePosition) * hitIntensity;
    const Vec2 jolt = engine::Engine::Random().InsideUnitCircle() * hitIntensity * _shakeIntensityMultiplier;
    // A speed of 12 with 6 more in the same direction would be 18, and is cut to 15.
    _reaction->knockbackVelocity = base::ClampLength(_reaction->knockbackVelocity + push, kMaxReactionSpeed);
    _reaction->shakeVelocity = base::ClampLength(_reaction->shakeVelocity + jolt, kMaxReactionSpeed);
}

void Enemy::Shake() {
    if (!_reaction) return;
    Reaction& reaction = *_reaction;
    const float deltaTime = Time::DeltaTime();

    // The knockback moves the resting place for good, while the shake is an offset laid over it
    // that is drawn back to zero. Keeping them apart stops the shake from making the enemy drift.
    reaction.stablePosition += reaction.knockbackVelocity * deltaTime;
    BounceOffWalls(reaction);
    reaction.shakeOffset = base::SmoothDamp(reaction.shakeOffset, {}, reaction.shakeVelocity, _shakeDamping, deltaTime);
    SetPosition(reaction.stablePosition + reaction.shakeOffset);

    // A damping of 5 over a frame of 0.02 s leaves 0.9 of the speed. Without the clamp a very long
    // frame would make the factor negative and turn the push round.
    reaction.knockbackVelocity *= 1.f - base::Clamp01(_knockbackDamping * deltaTime);
    // Both speeds must have died down. These are squared lengths, so 0.001 stands for a speed of
    // about 0.03.
    if (base::SqrLength(reaction.knockbackVelocity) < kSettledSqrSpeed &&
        base::SqrLength(reaction.shakeVelocity) < kSettledSqrSpeed) {
        EndReaction();
    }
}

void Enemy::BounceOffWalls(Reaction& reaction) const {
    Vec2& place = reaction.stablePosition;
    const float margin = ColliderRadius() + static_cast<float>(SpecCall::Option(eOption::MOVE_BOUNDARY_PADDING)) / 2;
    const float x = base::Clamp(place.x, Battlefield::LeftEdge() + margin, Battlefield::RightEdge() - margin);
    // Upwards the centre may go one radius past the top of the screen. There is no limit
    // downwards.
    const float y = std::min(place.y, CameraManager::screenTopEdgeY() + ColliderRadius());
    // A coordinate that the clamp has changed was past its wall, so the speed on that axis is
    // reversed and the other one kept.
    if (x != place.x) reaction.knockbackVelocity.x *= -1;
    if (y != place.y) reaction.knockbackVelocity.y *= -1;
    place = {x, y};
}

// Puts the enemy on its resting place, which drops what is left of the shake. Without a reaction
// it does nothing.
void Enemy::EndReaction() {
    if (_reaction) SetPosition(_reaction->stablePosition);
    _reaction.reset();
}

// The resting place has to move along, or the next Shake would put the enemy back where it was.
void Enemy::MoveWithReaction(Vec2 delta) {
    GetNode()->Translate(delta);
    if (_reaction) _reaction->stablePosition += delta;
}

// True means that the movement is now paused; after false nothing has changed.
bool Enemy::TryHold() {
    if (IsDead() || Includes(ForcedMoveImmunity(), eForcedMove::Pull)) return false;
    PauseMovement();
    return true;
}

// Moves one frame's share towards the centre, so a lasting pull has to call it every frame. Each
// call renews the hold time, and ReleasePullIfDue ends the pull once the calls stop. A running
// dash goes first.
void Enemy::PullToward(Vec2 center, float pullSpeed) {
    if (_isTeleporting || IsDead() || _pullDash.IsRunning() || IsForcedMoveImmune(eForcedMove::Pull)) return;
    SetPositionWithReaction(base::MoveTowards(Position(), center, pullSpeed * Time::DeltaTime()));
    _isPulling = true;
    _pullHoldTimer = PullHoldTime;
}

// The dash clears the flag itself, so the timer must not end it early.
void Enemy::ReleasePullIfDue() {
    if (!_isPulling || _pullDash.IsRunning()) return;
    _pullHoldTimer -= Time::DeltaTime();
    _isPulling = _pullHoldTimer > 0;
}

void Enemy::PullDash(Vec2 targetPos, float duration) {
    if (_isTeleporting || duration <= 0 || IsDead() || IsForcedMoveImmune(eForcedMove::Pull)) return;
    // Two dashes at once would both write the position.
    StopPullDash();
    _pullDash = StartRoutine(PullDashRoutine(targetPos, duration));
}

engine::Routine Enemy::PullDashRoutine(Vec2 targetPos, float duration) {
    _isPulling = true;
    const Vec2 start = Position();
    // Goes by the share of time passed from a fixed start. With 0.1 s and frames of 0.04 s the
    // shares are 0, 0.4 and 0.8, and the line after the loop sets the exact end.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        SetPositionWithReaction(base::Lerp(start, targetPos, elapsed / duration));
        co_await engine::NextFrame();
    }
    SetPositionWithReaction(targetPos);
    _isPulling = false;
}

// A dash stopped halfway does not reach its own last line, so the flag is cleared here.
void Enemy::StopPullDash() {
    _pullDash.Stop();
    _isPulling = false;
}

// After true the enemy cannot be hit through its collider, walk or be pulled until
// EndWormholeTeleport is called. After false that call is not due.
bool Enemy::BeginWormholeTeleport() {
    if (_isTeleporting || IsDead() || IsForcedMoveImmune(eForcedMove::Teleport)) return false;
    // A dash left running would drag the enemy back from its destination.
    StopPullDash();
    _isTeleporting = true;
    SetColliderEnabled(false);
    PauseMovement();
    return true;
}

// Half the size of the collider is kept inside the screen as well; without a collider only the
// point counts.
void Enemy::WormholeTeleportTo(Vec2 destination) {
    const Vec2 halfSize = _collider ? _collider->Bounds().Size() / 2.f : Vec2{};
    SetPositionWithReaction(CameraManager::ClampInsideScreen(destination, halfSize));
}

void Enemy::EndWormholeTeleport() {
    GetNode()->SetLocalScale(_originalScale);
    // An enemy that died on the way does not get its collider back.
    SetColliderEnabled(!IsDead());
    ResumeMovement();
    _isTeleporting = false;
}

void Enemy::StartTeleportDodge(Vec2 destination) {
    if (BeginWormholeTeleport()) StartRoutine(TeleportDodgeRoutine(destination));
}

engine::Routine Enemy::TeleportDodgeRoutine(Vec2 destination) {
    // Half the diagonal of the bounds: 0.6 by 0.8 gives 0.5, and so an effect scale of 0.25. It is
    // measured before the enemy shrinks, and serves both effects.
    const float fxRadius = _collider ? base::Length(_collider->Bounds().Size() / 2.f) : 0.5f;
    FxManager::SpawnAuto(eFx::FX_103301_Teleport_In, Position())->SetLocalScale(fxRadius / 2);
    co_await TeleportScaleRoutine(_originalScale, {}, kTeleportStepSeconds);

    // The scale is zero by now, so the jump itself is not seen.
    SetPositionWithReaction(destination);
    co_await engine::Delay(kTeleportStepSeconds);

    FxManager::SpawnAuto(eFx::FX_103301_Teleport_Out, Position())->SetLocalScale(fxRadius / 2);
    co_await TeleportScaleRoutine({}, _originalScale, kTeleportStepSeconds);
    EndWormholeTeleport();
}

engine::Routine Enemy::TeleportScaleRoutine(Vec2 from, Vec2 to, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        GetNode()->SetLocalScale(base::Lerp(from, to, elapsed / duration));
        co_await engine::NextFrame();
    }
    // The loop stops short of the full share, so the end scale is set exactly.
    GetNode()->SetLocalScale(to);
}

}  // namespace game
