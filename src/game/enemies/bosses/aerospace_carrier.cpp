/*
 * Runs the boss as one long routine, CarrierLifecycle, which SetData starts and OnDeathBegun
 * stops. After the entrance it launches volleys chosen by its share of health, and once that falls
 * below 0.3 it passes into PatternC, whose loop has no exit of its own. The routines it awaits
 * decide the position, since Move is empty. Minion throws and the delayed hit of a shot are
 * started on their own, so stopping the main routine does not stop them.
 */
#include "game/enemies/bosses/aerospace_carrier.h"

#include "engine/scene/binder.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/enemies/battlefield.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

using engine::Delay;
using engine::NextFrame;
using engine::Routine;

constexpr std::string_view RaiderDronePrefabName = "enemy_31002";
constexpr std::string_view ShadowFighterPrefabName = "enemy_31003";

// Shares of its health.
constexpr double kPatternAFrom = 0.7;
constexpr double kPatternBFrom = 0.3;

// World units.
constexpr float MinionVerticalDrop = 1.f;
constexpr float MinionSpacing = 0.8f;
constexpr float kMinionEdgeMargin = 0.3f;
constexpr float kMinionDomeMargin = 0.5f;
constexpr float kStationTolerance = 0.1f;

// Seconds.
constexpr float MinionLaunchDur = 2.f;
constexpr float SpawnPairDelay = 0.3f;
constexpr float PostTeleportWait = 0.5f;
constexpr float InitialWaitDur = 4.f;
constexpr float DescentDuration = 2.f;
constexpr float PatternCPreWait = 2.5f;
constexpr float kWarpTime = 1.f;
/// The shot's effect charges for this long, and the hit lands with its beam.
constexpr float kShotChargeTime = 2.75f;

Vec2 GetPatternFixedPosition(float yRatio) {
    return {0.f, base::Lerp(RimAt(0.f).y, CameraManager::screenTopEdgeY(), yRatio)};
}

// The pair index sets how far out a minion is thrown: index 1 to the left aims 1.6 units left of
// the origin. The side margins are applied to x first, because the lowest allowed height depends
// on the rim at the final x.
Vec2 CalculateLaunchTarget(Vec2 origin, float xDirection, int pairIndex) {
    const base::Rect view = CameraManager::View();
    const float thrown = origin.x + static_cast<float>(pairIndex + 1) * xDirection * MinionSpacing;
    const float x = std::max(std::min(thrown, view.max.x - kMinionEdgeMargin), view.min.x + kMinionEdgeMargin);
    return {x, std::max(origin.y - MinionVerticalDrop, RimAt(x).y + kMinionDomeMargin)};
}

}  // namespace

QS_COMPONENT(AerospaceCarrier);

void AerospaceCarrier::Bind(engine::Binder& binder) {
    SkeletalBoss::Bind(binder);
    binder.Link("summonOrigin", _summonOrigin);
}

void AerospaceCarrier::SetData(const TEnemy& spec) {
    SkeletalBoss::SetData(spec);
    _patternA = {Battlefield::FindRowByPrefab(RaiderDronePrefabName), Skill(eEnemySkillStat::PATTERN_A_Y_RATIO)};
    _patternB = {Battlefield::FindRowByPrefab(ShadowFighterPrefabName), Skill(eEnemySkillStat::PATTERN_B_Y_RATIO)};
    _phase = ePhase::Spawning;
    // Stopped first, so that a second SetData cannot leave two lifecycles steering the same boss.
    _mainRoutine.Stop();
    _mainRoutine = StartRoutine(CarrierLifecycle());
}

Routine AerospaceCarrier::CarrierLifecycle() {
    PauseMovement();
    co_await TeleportWithIn(GetScreenCenter());
    co_await Delay(InitialWaitDur);

    _phase = ePhase::PatternLoop;
    const Pattern* lastPattern = nullptr;
    // Health is looked at only between volleys, so a boss that drops below a threshold still
    // finishes the current volley and its cooldown.
    while (Health() / MaxHealth() >= kPatternBFrom) {
        const Pattern& pattern = Health() / MaxHealth() >= kPatternAFrom ? _patternA : _patternB;
        // Compares the addresses of the two member patterns. The first pass differs from null and
        // warps; later passes warp only when the pattern has changed, so repeated volleys come
        // from the same station.
        if (std::exchange(lastPattern, &pattern) != &pattern) {
            co_await TeleportTo(GetPatternFixedPosition(pattern.yRatio));
            co_await Delay(PostTeleportWait);
        }
        co_await SpawnMinions(pattern.minion);
        co_await Delay(Skill(eEnemySkillStat::PATTERN_COOLDOWN));
    }
    co_await PatternC();
}

Vec2 AerospaceCarrier::GetScreenCenter() const {
    const base::Rect view = CameraManager::View();
    const Vec2 rim = RimAt(view.Center().x);
    // Leaves room for a minion to drop its full distance and still clear the dome by the margin.
    const float minSafeY = rim.y + ColliderRadius() + MinionVerticalDrop + kMinionDomeMargin;
    // A given spawn height wins outright. Otherwise it is halfway between rim and screen top: with
    // the rim at -4 and the top at 8, that is 2, well above the safe height of -1.5 for a radius
    // of 1.
    return {rim.x, _spawnPointY.value_or(std::max((view.max.y + rim.y) / 2, minSafeY))};
}

Routine AerospaceCarrier::TeleportWithIn(Vec2 destination) {
    constexpr int kBehindTheBattle = -50;
    OverrideSorting("Default", kBehindTheBattle);
    BeginSpawnCutscene();
    _entrancePosition = destination;
    SetPosition(destination);
    co_await PlayToEnd("In");
    EndSpawnCutscene();
    RestoreSorting();
}

// The wave director places a boss after its SetData, which is after the entrance has begun.
void AerospaceCarrier::OnSpawnPositioned() {
    SetPosition(_entrancePosition);
}

Routine AerospaceCarrier::TeleportTo(Vec2 destination) {
    const Vec2 full = OriginalScale();
    const Vec2 overshoot = full * 1.2f;
    FxManager::SpawnAuto(eFx::FX_103301_Teleport_In, Position());
    co_await TeleportScaleRoutine(full, {}, 0.1f);
    co_await Delay(kWarpTime);
    SetPosition(destination);
    FxManager::SpawnAuto(eFx::FX_103301_Teleport_Out, destination);
    co_await TeleportScaleRoutine({}, overshoot, 0.12f);
    co_await TeleportScaleRoutine(overshoot, full, 0.08f);
}

// Left and right by turns, the first pair farthest out.
Routine AerospaceCarrier::SpawnMinions(const TEnemy* minionSpec) {
    // Without a row the volley is skipped, but the caller still waits out the cooldown, so its
    // loop does not spin.
    if (!minionSpec) co_return;
    _phase = ePhase::Summoning;
    co_await PlayToEnd("Summon_Start");

    const int count = static_cast<int>(Skill(eEnemySkillStat::SPAWN_COUNT));
    // Rounded up so that an odd count gets a last half pair. A count of 5 gives 3 pairs: indices
    // 2, 2, 1, 1, and then 0 for a single minion on the left.
    const int pairs = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const bool isRight = i % 2 == 1;
        SpawnSingleMinion(*minionSpec, isRight ? 1.f : -1.f, pairs - 1 - i / 2);
        if (isRight && i < count - 1) co_await Delay(SpawnPairDelay);
    }
    co_await PlayToEnd("Summon_End");
}

void AerospaceCarrier::SpawnSingleMinion(const TEnemy& minionSpec, float xDirection, int pairIndex) {
    const Vec2 origin = _summonOrigin->Position();
    // The summon can yield nothing, in which case there is nothing to throw.
    if (const Ref<Enemy> minion = SummonExtra(&minionSpec, origin)) {
        StartRoutine(Throw(minion, CalculateLaunchTarget(origin, xDirection, pairIndex), MinionLaunchDur));
    }
}

Routine AerospaceCarrier::PatternC() {
    _phase = ePhase::Descending;
    co_await TeleportTo({0.f, CameraManager::screenTopEdgeY() - ColliderRadius()});
    co_await WaitInterruptible(PatternCPreWait);

    // Puts the lower edge of its collider exactly one attack range above the rim. With the rim at
    // -2, a range of 3 and a radius of 1, the station is at 2.
    const Vec2 station{0.f, RimAt(0.f).y + Spec()->attack_range + ColliderRadius()};
    co_await DescendTo(station);
    while (true) {
        // Checked before each shot, so that a carrier moved off its station by more than the
        // tolerance warps back before it fires.
        if (base::Distance(Position(), station) > kStationTolerance) co_await TeleportTo(station);
        _phase = ePhase::RangedAttack;
        PlayOnce("Attack");
        // The shot charges in its own routine, so its 2.75 seconds overlap the two waits below
        // instead of adding to them.
        FireSingleShot();
        co_await Delay(Skill(eEnemySkillStat::LASER_DURATION));
        co_await Delay(Spec()->attack_delay);
    }
}

Routine AerospaceCarrier::WaitInterruptible(float duration) {
    _phase = ePhase::Waiting;
    // Cleared here so that hits taken before the wait do not cut it short.
    _hitDuringWait = false;
    co_await engine::WaitUntil([this, end = Time::Now() + duration] { return _hitDuringWait || Time::Now() >= end; });
}

Routine AerospaceCarrier::DescendTo(Vec2 target) {
    const Vec2 start = Position();
    for (float elapsed = 0.f; elapsed < DescentDuration;) {
        elapsed += Time::DeltaTime();
        const float t = elapsed / DescentDuration;
        // Squaring the time makes it start slowly and gather speed: after one of the two seconds
        // it has covered a quarter of the way.
        SetPosition(base::Lerp(start, target, t * t));
        co_await NextFrame();
    }
}

void AerospaceCarrier::FireSingleShot() {
    FxManager::SpawnAuto(eFx::FX_103301_Attack, Body().GetBoneWorldPosition("Light"));
    StartRoutine(ApplyDamageAfterFx());
}

// A shot that is charging still lands while the carrier is going down.
Routine AerospaceCarrier::ApplyDamageAfterFx() {
    co_await Delay(kShotChargeTime);
    StrikeDome(RimAt(0.f));
}

// The hangar stays open between "Summon_Start" and "Summon_End"; every other clip gives way to the idle.
void AerospaceCarrier::OnClipComplete() {
    if (Body().GetCurrentTrackName(0) != "Summon_Start") Loop("Idle");
}

void AerospaceCarrier::OnDeathBegun() {
    _mainRoutine.Stop();
    // A death in the middle of a warp would otherwise play out at no size.
    GetNode()->SetLocalScale(OriginalScale());
    StartRoutine(FollowBoneRoutine(FxManager::SpawnAuto(eFx::FX_103301_Death, Position()), "root"));
}

// Keeps the effect on the moving bone until the effect is gone or switched off, which is what ends
// the loop.
Routine AerospaceCarrier::FollowBoneRoutine(Ref<Node> fx, std::string_view boneKey) {
    while (fx && fx->IsActiveSelf()) {
        fx->SetPosition(Body().GetBoneWorldPosition(boneKey));
        co_await NextFrame();
    }
}

}  // namespace game
