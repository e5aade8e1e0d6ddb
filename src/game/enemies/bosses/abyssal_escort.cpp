/*
 * Moves an enemy in step with a boss, then lets it loose as an ordinary one. AttachToBoss stores
 * the offset, the boss's life token and the starting bob; after that Move asks Follow whether the
 * formation still holds, and a refusal ends in ForceDetach. Follow adds up small steps instead of
 * snapping to a spot, so UpdateEnemy has to record the boss's position for it after the base
 * update.
 */
#include "game/enemies/bosses/abyssal_escort.h"

#include "engine/animation/ease.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/damage.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/bosses/abyssal_dominator.h"
#include "game/enemies/enemy_module_view.h"

namespace game {
namespace {

constexpr float SpawnScaleDuration = 0.35f;
/// It is drawn facing down, and turns this far to swim along with the boss.
constexpr float FollowRotateZ = 90.f;

}  // namespace

QS_COMPONENT(AbyssalEscort);

bool IsFullyOnScreen(Vec2 centre, Vec2 halfSize) {
    const base::Rect view = CameraManager::View();
    return centre.x - halfSize.x >= view.min.x && centre.x + halfSize.x <= view.max.x &&
           centre.y + halfSize.y <= view.max.y;
}

AbyssalEscort::AbyssalEscort() : Enemy(eFx::FX_Death_105) {}

void AbyssalEscort::Bind(engine::Binder& binder) {
    Enemy::Bind(binder);
    binder.Field("bobAmplitude", _bobAmplitude);
    binder.Field("bobCycle", _bobCycle);
    binder.Field("bobCurve", _bobCurve);
    binder.Field("followMoveAnimSpeed", _followMoveAnimSpeed);
}

void AbyssalEscort::AttachToBoss(Ref<AbyssalDominator> boss, Vec2 offset, float detachDistance) {
    _boss = boss;
    // Move compares this token with the boss's current one, so a boss object that has begun
    // another life no longer counts as this escort's own.
    _bossLife = boss->LifeToken();
    _following = true;
    _followOffset = offset;
    _detachDistance = detachDistance;
    _bossPrevPos = boss->Position();
    _lastBossDir = boss->HorizontalDir();
    _bobPhase = engine::Engine::Random().Range(0.f, 1.f);
    // Seeded with the current value, so that the first step in Follow adds no sudden jump from the
    // random phase.
    _bobPrev = EvaluateBob();
    View().SetMoveSpeedRate(_followMoveAnimSpeed);
    StartRoutine(PlaySpawnScale());
}

engine::Routine AbyssalEscort::PlaySpawnScale() {
    const Vec2 full = GetNode()->LocalScale();
    for (float elapsed = 0.f; elapsed < SpawnScaleDuration; elapsed += Time::DeltaTime()) {
        GetNode()->SetLocalScale(full * engine::Evaluate(engine::Ease::OutBack, elapsed / SpawnScaleDuration));
        co_await engine::NextFrame();
    }
    // The loop ends before its curve is evaluated at 1, so the exact size is set here.
    GetNode()->SetLocalScale(full);
}

void AbyssalEscort::ForceDetach() {
    _following = false;
    View().SetMoveSpeedRate(1.f);
}

void AbyssalEscort::Clear() {
    ForceDetach();
    _boss = {};
    Enemy::Clear();
}

void AbyssalEscort::UpdateEnemy() {
    Enemy::UpdateEnemy();
    // Recorded before the state check, so that time spent outside play does not pile up into one
    // large step.
    if (_boss) _bossPrevPos = _boss->Position();
    if (State() != eEnemyState::PALY) return;
    VisualRoot()->SetLocalScale(glm::abs(VisualRoot()->LocalScale()));
    VisualRoot()->SetLocalRotation(_following ? FollowRotateZ * _lastBossDir : 0.f);
}

void AbyssalEscort::Move() {
    if (_following) {
        const bool isBossAlive = _boss && !_boss->IsDead() && _boss->LifeToken() == _bossLife;
        if (isBossAlive && Follow()) return;
        ForceDetach();
    }
    if (IsColliderOnScreen()) return MoveOrAttackDome();
    // Left behind out of sight, it could never be reached.
    Damage lost({}, {}, MaxHealth());
    Death(lost);
}

bool AbyssalEscort::Follow() {
    View().Play(ePlayAni::Move);
    MirrorWhenBossTurns();
    const Vec2 bossStep = _boss->Position() - _bossPrevPos;
    const float bob = EvaluateBob();
    // Only the change in bob is added: from 0.1 to 0.25 it rises by 0.15. Pushes from elsewhere
    // are kept and show up as drift below.
    MoveWithReaction(bossStep + base::kUp * (bob - std::exchange(_bobPrev, bob)));

    const float drift = base::Distance(Position(), _boss->Position() + _followOffset);
    // The offset leaves out the bob, so its amplitude is allowed for. With a boss step of 0.1, a
    // detach distance of 1 and an amplitude of 0.3, it is adrift beyond 1.4.
    const bool isAdrift = drift > base::Length(bossStep) + _detachDistance + std::abs(_bobAmplitude);
    if ((IsDomeWithinAttackRange() || isAdrift) && IsColliderOnScreen()) return false;
    ClampAboveDomeKeepingFormation();
    return true;
}

void AbyssalEscort::MirrorWhenBossTurns() {
    if (std::exchange(_lastBossDir, _boss->HorizontalDir()) == _boss->HorizontalDir()) return;
    _followOffset.x = -_followOffset.x;
    // Reflects it across the boss: with the boss at x 2, an escort at 3.5 lands at 0.5.
    SetPositionWithReaction({2 * _boss->Position().x - Position().x, Position().y});
    ClampAboveDomeKeepingFormation();
}

void AbyssalEscort::ClampAboveDomeKeepingFormation() {
    const float lift = RimAt(Position().x).y - ColliderBottomOffset() - Position().y;
    if (lift <= 0.f) return;
    MoveWithReaction({0.f, lift});
    // The place in the formation rises by the same amount, or the lift would count as drift.
    _followOffset.y += lift;
}

void AbyssalEscort::MoveOrAttackDome() {
    if (!IsDomeWithinAttackRange()) return Enemy::Move();
    UpdateAttackRangeState(true);
    Attack();
}

float AbyssalEscort::EvaluateBob() const {
    if (_bobCycle <= 0.f) return 0.f;
    const float t = base::Repeat(static_cast<float>(Time::Now()) / _bobCycle + _bobPhase, 1.f);
    return _bobAmplitude * (_bobCurve ? _bobCurve->Evaluate(t) : std::sin(2 * base::kPi * t));
}

bool AbyssalEscort::IsColliderOnScreen() const {
    return IsFullyOnScreen(ColliderCenter(), Vec2(ColliderRadius()));
}

}  // namespace game
