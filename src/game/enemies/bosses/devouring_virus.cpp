/*
 * Runs a boss with two activities side by side: it descends to strike the dome, and it eats other
 * enemies. Move drives the first through _attack, with clip ends and clip events carrying it
 * forward. UpdatePredation drives the second, one PredationRoutine at a time, on an animation
 * track of its own. Swallow keeps just the victim's row in _swallowed, and ReleaseSwallowed hands
 * those rows to a routine that InGameManager runs, so the releases do not depend on the boss's own
 * routines.
 */
#include "game/enemies/bosses/devouring_virus.h"

#include "engine/animation/ease.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

using engine::Ease;
using engine::NextFrame;
using engine::Routine;

constexpr std::string_view kMouthBone = "Tongue";
constexpr std::string_view kTongueTipBone = "TongueIK";
constexpr int kEatTrack = 1;

// Seconds.
constexpr float SpawnCutsceneDuration = 6.f;
constexpr float TentacleReachDur = 0.4f;
constexpr float TentacleReturnDur = 0.6f;
constexpr float ReleaseDuration = 1.4f;
constexpr float SpawnScaleDuration = 0.7f;
constexpr float StaggerTotalDuration = 0.5f;
/// From this many on, the eaten come out one after another.
constexpr int StaggerThreshold = 5;

// World units.
constexpr float ReleaseArcHeightMin = 1.2f;
constexpr float ReleaseArcHeightMax = 2.2f;
constexpr float CamEdgeMargin = 0.3f;
constexpr float DomeSafeMargin = 0.5f;

/// Where a dead virus was. Its releases go on after its own node has been parked or reused.
struct Carcass {
    Vec2 position;
    Vec2 belly;
    float ySpread;
};

Vec2 PickLandingPoint(const Carcass& carcass, float radius) {
    base::Random& random = engine::Engine::Random();
    const base::Rect view = CameraManager::View();
    const float x = random.Range(view.min.x + radius + CamEdgeMargin, view.max.x - radius - CamEdgeMargin);

    // They land no lower than the carcass lay, and no closer to the rim beneath it than the radius
    // plus the margin.
    const float low = std::max(carcass.position.y, RimAt(carcass.position.x).y + radius + DomeSafeMargin);
    const float top = view.max.y - radius - CamEdgeMargin;
    // With the carcass at 1, a spread of 2 and a low of 1, the upper bound is 5, or the top limit
    // if that is less.
    const float high = std::min(std::max(carcass.position.y + 2 * carcass.ySpread, low + carcass.ySpread), top);
    // If the top limit falls below the low bound, the range shrinks to the low bound instead of
    // turning upside down.
    return {x, random.Range(low, std::max(low, high))};
}

Routine LaunchParabola(Ref<Enemy> enemy, Vec2 start, Vec2 end, float arcHeight) {
    // Identifies this life of the enemy. After each wait it is compared again, and if the enemy
    // has died or its object has begun another life, the flight ends without touching it further.
    const std::shared_ptr<EnemySpawnReceipt> life = enemy->Receipt();
    const Vec2 fullScale = enemy->GetNode()->LocalScale();
    enemy->PauseMovement();
    for (float elapsed = 0.f; elapsed < ReleaseDuration;) {
        elapsed += Time::DeltaTime();
        const float t = base::Clamp01(elapsed / ReleaseDuration);
        const float grown = engine::Evaluate(Ease::OutQuad, base::Clamp01(elapsed / SpawnScaleDuration));
        // The sine is zero at both ends and 1 halfway, so the arc adds nothing at the start or the
        // landing. The clamped time makes the last step land exactly on the end point.
        enemy->SetPosition(base::Lerp(start, end, t) + base::kUp * std::sin(t * base::kPi) * arcHeight);
        // Growth is complete after 0.7 seconds, half of the flight, when the arc's lift is
        // greatest.
        enemy->GetNode()->SetLocalScale(fullScale * grown);
        co_await NextFrame();
        if (!enemy || !enemy->IsAliveAs(life)) co_return;
    }
    enemy->ResetMoveState();
    enemy->ResumeMovement();
}

// It comes back as its row has it, with none of the stage's growth, and counts as a kill.
void ReleaseOne(const TEnemy& row, const Carcass& carcass) {
    const Ref<Enemy> enemy = EnemySpawnManager::Inst()->SpawnEnemy(row, carcass.belly);
    if (!enemy) return;
    enemy->SetData(row);
    const Vec2 landing = PickLandingPoint(carcass, enemy->ColliderRadius());
    const float arcHeight = engine::Engine::Random().Range(ReleaseArcHeightMin, ReleaseArcHeightMax);
    InGameManager::Inst()->StartRoutine(LaunchParabola(enemy, carcass.belly, landing, arcHeight));
}

Routine ReleaseStaggered(std::vector<const TEnemy*> rows, Carcass carcass) {
    const bool isStaggered = std::ssize(rows) >= StaggerThreshold;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Ten rows come out 0.05 seconds apart, the last 0.45 seconds after the first. Four rows
        // come out together.
        if (isStaggered && i > 0) co_await engine::Delay(StaggerTotalDuration / static_cast<float>(rows.size()));
        ReleaseOne(*rows[i], carcass);
    }
}

}  // namespace

QS_COMPONENT(DevouringVirus);

void DevouringVirus::Bind(engine::Binder& binder) {
    SkeletalBoss::Bind(binder);
    binder.Field("enemyLayer", _enemyLayer);
    binder.Field("spawnBottomExtent", _spawnBottomExtent);
    binder.Field("spawnDropMargin", _spawnDropMargin);
    binder.Field("releaseYSpread", _releaseYSpread);
    binder.Field("rearingOffsetY", _rearingOffsetY);
}

void DevouringVirus::SetData(const TEnemy& spec) {
    SkeletalBoss::SetData(spec);
    _attack = Attack::None;
    _predationCooldownRemaining = 0.f;
    _swallowed.clear();
    // Measured before rearing moves the collider. Move tests arrival against this value, since the
    // moved collider could otherwise undo the arrival that caused the rearing.
    _moveCheckBottomOffset = ColliderBottomOffset();
    _spawnRoutine = StartRoutine(SpawnCutsceneRoutine());
}

void DevouringVirus::Clear() {
    FinishPredation();
    // Puts the collider back, so that a later SetData measures its resting offset.
    SetRearing(false);
    SkeletalBoss::Clear();
}

Vec2 DevouringVirus::CalcSpawnStartPos() const {
    const base::Rect view = CameraManager::View();
    return {view.Center().x, view.min.y - ColliderRadius()};
}

// Swims up behind the battle from below the screen to a full screen height above its top, then
// turns out of sight and is placed above the top edge to come down in front.
Routine DevouringVirus::SpawnCutsceneRoutine() {
    constexpr int kBehindTheBattle = -50;
    constexpr float kTurnSeconds = 0.1f;
    BeginSpawnCutscene();
    OverrideSorting("Default", kBehindTheBattle);
    Loop("Move_Upward");
    const Vec2 start = CalcSpawnStartPos();
    for (float elapsed = 0.f; elapsed < SpawnCutsceneDuration;) {
        elapsed += Time::DeltaTime();
        // Worked out anew on each frame, so the goal follows the camera if its view changes during
        // the climb.
        const float aScreenAbove = CameraManager::EffectiveScreenTopEdgeY() + CameraManager::View().Height();
        SetPosition(base::Lerp(start, {start.x, aScreenAbove}, elapsed / SpawnCutsceneDuration));
        co_await NextFrame();
    }

    // Without a configured extent it uses how far the collider reaches below the position: a
    // bottom offset of -1.2 gives 1.2.
    const float extent = _spawnBottomExtent > 0.f ? _spawnBottomExtent : std::max(0.f, -ColliderBottomOffset());
    const float justOutOfSight = CameraManager::EffectiveScreenTopEdgeY() + extent + _spawnDropMargin;
    Loop("Move_Downward");
    co_await engine::Delay(kTurnSeconds);
    // The spawn point can raise the start but not bring it into view: if 7 is just out of sight, a
    // spawn height of 5 gives 7 and one of 9 gives 9.
    SetPosition({start.x, std::max(justOutOfSight, _spawnPointY.value_or(justOutOfSight))});
    RestoreSorting();
    EndSpawnCutscene();
}

void DevouringVirus::UpdateEnemy() {
    if (IsOffStage()) return;
    SkeletalBoss::UpdateEnemy();
    UpdatePredation();
}

void DevouringVirus::Move() {
    const bool hasArrived = Position().y + _moveCheckBottomOffset <= RimAt(Position().x).y;
    UpdateAttackRangeState(hasArrived);
    SetRearing(hasArrived);
    if (hasArrived) return OnReachedAttackRange();
    // Leaving the rim forgets the attack state, so the next arrival winds up from the beginning.
    _attack = Attack::None;
    Loop("Move_Downward");
    Step();
}

void DevouringVirus::SetRearing(bool isRearing) {
    // A stored resting offset is itself the sign of rearing. Repeated calls return here, so the
    // raised offset cannot be saved as the resting one.
    if (isRearing == _restingOffset.has_value()) return;
    if (isRearing) {
        _restingOffset = _collider->Offset();
        _collider->SetOffset({_restingOffset->x, _rearingOffsetY});
    } else {
        _collider->SetOffset(*std::exchange(_restingOffset, std::nullopt));
    }
    RefreshColliderCache();
}

void DevouringVirus::OnReachedAttackRange() {
    if (_attack == Attack::None) {
        _attack = Attack::WindingUp;
        PlayOnce("Attack_Ready");
    } else if (_attack == Attack::Ready && IsAttackReady()) {
        // The state stays Ready while the strike plays, so the cooldown is what spaces the
        // strikes.
        RestartAttackCooldown();
        PlayOnce("Attack");
    }
}

void DevouringVirus::OnClipComplete() {
    // A clip that ends after the virus has left the rim must not make it ready to strike.
    if (_attack == Attack::None) return;
    _attack = Attack::Ready;
    Loop("Attack_Ready_Idle");
}

void DevouringVirus::OnClipEvent(std::string_view key) {
    // The strike waits for the clip's event, so the hit and its effect come at that moment of the
    // swing and not at its start.
    if (key != "Attack" || IsSpawnCutscene()) return;
    const Vec2 rim = RimAt(Position().x);
    FxManager::SpawnAuto(eFx::FX_104301_Attack, rim);
    StrikeDome(rim);
}

void DevouringVirus::UpdatePredation() {
    // The cooldown stands still during a meal. It is set in Swallow, so a catch that fails adds
    // none and a new prey can be sought at once.
    if (_meal.IsRunning() || IsDead()) return;
    if (_predationCooldownRemaining > 0.f) {
        _predationCooldownRemaining -= Time::DeltaTime();
    } else if (const Ref<Enemy> prey = FindClosestEnemy()) {
        _meal = StartRoutine(PredationRoutine(prey));
    }
}

// Anything alive will do, even another boss.
Ref<Enemy> DevouringVirus::FindClosestEnemy() {
    engine::Physics::OverlapCircle(Position(), Skill(eEnemySkillStat::PREDATION_RADIUS), _enemyLayer, _nearby);
    Ref<Enemy> closest;
    float closestDistance = base::kInfinity;
    for (const Ref<engine::Collider>& collider : _nearby) {
        const Ref<Enemy> enemy = collider->GetComponentInParent<Enemy>();
        if (!enemy || enemy == this || enemy->IsDead()) continue;
        const float distance = base::Distance(Position(), enemy->Position());
        // At equal distances the first one found is kept.
        if (distance >= closestDistance) continue;
        closest = enemy;
        closestDistance = distance;
    }
    return closest;
}

Routine DevouringVirus::PredationRoutine(Ref<Enemy> prey) {
    const auto isSamePrey = [prey, life = prey->Receipt()] { return prey && prey->IsAliveAs(life); };
    // Set up before the prey is touched, so that the early returns below also free it and release
    // the tongue.
    co_await engine::Finally([this] { FinishPredation(); });
    PlayOnce("Eat", kEatTrack);

    const Vec2 origin = Body().GetBoneWorldPosition(kMouthBone);
    for (float elapsed = 0.f; elapsed < TentacleReachDur;) {
        elapsed += Time::DeltaTime();
        const float reach = engine::Evaluate(Ease::OutCubic, base::Clamp01(elapsed / TentacleReachDur));
        // The prey still moves during the reach, so its position is read on each frame. The easing
        // is quick at first: 87.5 percent of the way at half time.
        Body().SetBoneWorldPosition(kTongueTipBone, base::Lerp(origin, prey->Position(), reach));
        co_await NextFrame();
        if (!isSamePrey()) co_return;
    }

    // Recorded only now that the prey is about to be held; a reach that fails earlier leaves no
    // movement to resume.
    _currentPredationTarget = prey;
    _preyReceipt = prey->Receipt();
    prey->PauseMovement();
    const Vec2 grab = prey->Position();
    for (float elapsed = 0.f; elapsed < TentacleReturnDur;) {
        elapsed += Time::DeltaTime();
        const float pull = engine::Evaluate(Ease::InCubic, base::Clamp01(elapsed / TentacleReturnDur));
        // The mouth is read on each frame because the virus may move meanwhile. The pull starts
        // slowly: an eighth of the way at half time.
        prey->SetPosition(base::Lerp(grab, Body().GetBoneWorldPosition(kMouthBone), pull));
        Body().SetBoneWorldPosition(kTongueTipBone, prey->Position());
        co_await NextFrame();
        if (!isSamePrey()) co_return;
    }
    Swallow(*prey);
}

void DevouringVirus::Swallow(Enemy& prey) {
    // Taken before the despawn below, while the prey still stands for this row. Its remaining
    // health is not kept.
    _swallowed.push_back(prey.Spec());
    _predationCooldownRemaining = Skill(eEnemySkillStat::PREDATION_COOLDOWN);
    // It comes back as a stranger to its group, which would otherwise wait for it for ever.
    prey.NotifyFragmentDeathIfFragment();
    EnemySpawnManager::Inst()->DeSpawnEnemy(&prey);
}

void DevouringVirus::FinishPredation() {
    // Emptying the target first makes a repeated call harmless to the prey. The receipt then keeps
    // it from resuming an enemy that has since begun another life.
    const Ref<Enemy> prey = std::exchange(_currentPredationTarget, {});
    if (prey && prey->IsAliveAs(_preyReceipt)) prey->ResumeMovement();
    Body().ClearPendingAimBone(0.f);
}

void DevouringVirus::OnDeathBegun() {
    constexpr float kMouthClosingSeconds = 0.2f;
    _spawnRoutine.Stop();
    // The meal has to stop before the prey is let go, or it would go on dragging it to the mouth.
    _meal.Stop();
    FinishPredation();
    Body().ClearTrack(kEatTrack, kMouthClosingSeconds);
    FxManager::SpawnAuto(eFx::FX_104301_Death, ColliderCenter());
}

void DevouringVirus::ReleaseSwallowed() {
    const Carcass carcass{Position(), Body().GetBoneWorldPosition("body"), _releaseYSpread};
    // The exchange empties the list, so a second call releases nobody twice.
    InGameManager::Inst()->StartRoutine(ReleaseStaggered(std::exchange(_swallowed, {}), carcass));
}

}  // namespace game
