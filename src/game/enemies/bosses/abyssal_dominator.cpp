/*
 * Drives a boss that descends to its attack height, then patrols sideways past both screen edges
 * and strikes the dome on the way. _phase selects the movement and changes once, when DescendMove
 * reaches the arrival height. Attacks start from the position during the patrol: crossing a set
 * point plays the clip, and the clip's event deals the hit. Alongside this, _slots remembers one
 * escort per place; OnSpawnPositioned fills them all, and UpdateEnemy replaces lost ones a few at
 * a time.
 */
#include "game/enemies/bosses/abyssal_dominator.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/bosses/abyssal_escort.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

constexpr std::string_view MinionPrefabName = "enemy_51005";
// Scales the speed stat to world units: a speed of 10 at a patrol rate of 1 moves 1 unit per
// second.
constexpr float kUnitsPerSpeed = 0.1f;
// Samples per call of RandomPointInSpawnArea, which may itself be called several times for one
// escort.
constexpr int SpawnAreaSampleTry = 24;

}  // namespace

QS_COMPONENT(AbyssalDominator);

void AbyssalDominator::Bind(engine::Binder& binder) {
    SkeletalBoss::Bind(binder);
    binder.Link("deathFxObject", _deathFxObject);
    // Without a spawn area, escorts are placed on a ring around the boss, and the exclude area is
    // not used.
    binder.OptionalLink("spawnArea", _spawnArea);
    binder.OptionalLink("spawnExcludeArea", _spawnExcludeArea);
    binder.Field("domeLayerMask", _domeLayerMask);
    binder.Field("spawnPositionMaxTry", _spawnPositionMaxTry);
    binder.Field("arrivalAttackRangeMargin", _arrivalAttackRangeMargin);
    binder.Field("attackRatioMovingRight", _attackRatioMovingRight);
    binder.Field("attackRatioMovingLeft", _attackRatioMovingLeft);
}

// Puts the fight state back to its start. _patrolDir is not set here, because it is only read in
// the patrol and DescendMove sets it on arrival.
void AbyssalDominator::SetData(const TEnemy& spec) {
    SkeletalBoss::SetData(spec);
    _deathFxObject->SetActive(false);
    _phase = eBossPhase::Descend;
    _isAttackAnimPlaying = false;

    const TEnemyMovePattern* pattern = Facade::Spec()->TEnemyMovePattern().Get(spec.move_type);
    _patrolSpeedRate = pattern ? pattern->GetArg(eEnemyMoveStat::EM_HORIZONTAL_SPEED, 5.f) : 1.f;
    _screenExitMargin = pattern ? pattern->GetArg(eEnemyMoveStat::EM_SCREEN_EXIT_MARGIN, 0.f) : 0.f;

    _minionSpec = Battlefield::FindRowByPrefab(MinionPrefabName);
    _refillTimer = Skill(eEnemySkillStat::TICK_INTERVAL);
    // The max keeps a negative count from turning into a huge unsigned size.
    _slots.assign(std::max(0, static_cast<int>(Skill(eEnemySkillStat::SPAWN_COUNT))), {});
}

// Not in SetData: the boss is still parked below the dome there, and its ring would be lifted on to the dome's rim.
void AbyssalDominator::OnSpawnPositioned() {
    RefillSlots(static_cast<int>(_slots.size()));
}

void AbyssalDominator::UpdateEnemy() {
    SkeletalBoss::UpdateEnemy();
    // Checked after the base update, so a boss that is dead by then summons nothing more.
    if (IsDead()) return;
    _refillTimer -= Time::DeltaTime();
    // The timer also runs during the descent but is not restarted there. With an interval of 3
    // seconds and a descent of 5, the first patrol update refills at once.
    if (_refillTimer > 0.f || _phase != eBossPhase::Patrol) return;
    _refillTimer = Skill(eEnemySkillStat::TICK_INTERVAL);
    RefillSlots(static_cast<int>(Skill(eEnemySkillStat::FOLLOWER_REFILL_MAX)));
}

float AbyssalDominator::HorizontalDir() const {
    return _phase == eBossPhase::Patrol ? _patrolDir : base::Sign(Course().x);
}

void AbyssalDominator::Move() {
    if (!InGameManager::Inst()->Dome()) return SkeletalBoss::Move();
    // The attack clip must play to its end, so the move loop is held back until OnClipComplete
    // clears the flag.
    if (!_isAttackAnimPlaying) Loop("Move");
    if (_phase == eBossPhase::Descend) {
        DescendMove();
    } else {
        PatrolMove();
    }
}

void AbyssalDominator::DescendMove() {
    Step();
    ApplyMoveFacing();
    // The height at which the collider's bottom edge, not the boss's origin, meets the arrival
    // line. With the line at 4 and a bottom offset of -1.5, the boss stops at 5.5.
    const float arrivalY = HeightOfRange(_arrivalAttackRangeMargin) - ColliderBottomOffset();
    if (Position().y > arrivalY) return;
    // A step may overshoot, so the boss is put exactly on the line, which the patrol then keeps.
    SetPosition({Position().x, arrivalY});
    // Must be read before the phase changes: during the patrol HorizontalDir returns _patrolDir
    // itself, and the direction of the descent would be lost.
    _patrolDir = HorizontalDir();
    _phase = eBossPhase::Patrol;
    ResetMoveFacing();
}

void AbyssalDominator::PatrolMove() {
    const base::Rect view = CameraManager::View();
    // The turn comes beyond the edge. With a view from -5 to 5, a radius of 1 and a margin of 0.5,
    // the boss turns at -6.5 and 6.5.
    const float beyondEdge = ColliderRadius() + _screenExitMargin;
    const float leftLimit = view.min.x - beyondEdge;
    const float rightLimit = view.max.x + beyondEdge;

    const float previousX = Position().x;
    const float x = previousX + _patrolDir * _patrolSpeedRate * Speed() * kUnitsPerSpeed * Time::DeltaTime();
    // The direction is set, not flipped, so touching a limit on two updates in a row cannot send
    // the boss back outwards.
    if (x <= leftLimit) _patrolDir = 1.f;
    if (x >= rightLimit) _patrolDir = -1.f;
    SetPosition({base::Clamp(x, leftLimit, rightLimit), Position().y});
    ApplyMoveFacing();
    CheckAttackPointCrossing(previousX);
}

// Each direction has its own point, given as a share of the view's width from the left: in a view
// from -5 to 5, a ratio of 0.3 is x = -2.
void AbyssalDominator::CheckAttackPointCrossing(float previousX) {
    const base::Rect view = CameraManager::View();
    const float point =
        view.min.x + view.Width() * (_patrolDir >= 0.f ? _attackRatioMovingRight : _attackRatioMovingLeft);
    const float x = Position().x;
    // The old position is excluded and the new one included, so a point is hit once. For a point
    // at 2, moving from 1.8 to 2.0 counts and going on from 2.0 to 2.2 does not.
    if (!(previousX < point && point <= x) && !(previousX > point && point >= x)) return;
    RestartAttackCooldown();
    _isAttackAnimPlaying = true;
    PlayOnce("Attack");
}

// The damage is tied to the clip's own event, so it lands with the animation and not at the moment
// of crossing.
void AbyssalDominator::OnClipEvent(std::string_view key) {
    if (key == "Attack") StrikeDome({InGameManager::Inst()->Dome()->DomeCenter().x, HeightOfRange(0.f)});
}

void AbyssalDominator::OnClipComplete() {
    _isAttackAnimPlaying = false;
    Loop("Move");
}

// Fills vacant slots from the lowest index up, spending at most the given number of attempts; a
// failed spawn uses one too. With slots 1 and 3 vacant and a limit of 1, slot 3 waits for the next
// refill.
void AbyssalDominator::RefillSlots(int most) {
    for (int slot = 0; slot < std::ssize(_slots) && most > 0; ++slot) {
        const Ref<AbyssalEscort> escort = _slots[slot];
        // A remembered escort may have stopped following or joined another boss after reuse, so a
        // live reference alone does not fill the slot.
        if (escort && escort->IsFollowing() && escort->BelongsTo(this)) continue;
        const Ref<AbyssalEscort> recruit = SpawnEscortAtSlot(slot);
        // The pool may hand back an escort that a later slot still remembers, and would then take for its own.
        if (recruit) std::ranges::replace(_slots, recruit, Ref<AbyssalEscort>());
        _slots[slot] = recruit;
        --most;
    }
}

Ref<AbyssalEscort> AbyssalDominator::SpawnEscortAtSlot(int slotIndex) {
    const Ref<Enemy> minion = SummonExtra(_minionSpec, Position());
    if (!minion) return {};
    // The escort's radius is known only once it exists, so it is summoned at the boss and then
    // moved.
    minion->SetPosition(ResolveSpawnPosition(slotIndex, minion->ColliderRadius()));
    const Ref<AbyssalEscort> escort = minion.As<AbyssalEscort>();
    const float detachDistance = 2 * Skill(eEnemySkillStat::FOLLOWER_SPACING_DISTANCE);
    // Attached after the move, because the offset to the boss is taken from the final position.
    if (escort) escort->AttachToBoss(this, minion->Position() - Position(), detachDistance);
    return escort;
}

// While the boss is in view, its escorts must appear in view too.
Vec2 AbyssalDominator::ResolveSpawnPosition(int slotIndex, float radius) {
    const bool isBossInView = IsFullyOnScreen(Position(), Vec2(ColliderRadius()));
    Vec2 candidate;
    // At least one try is made whatever the setting, so the fallback below has a candidate to
    // correct.
    for (int tries = std::max(1, _spawnPositionMaxTry); tries > 0; --tries) {
        candidate = _spawnArea ? RandomPointInSpawnArea(radius) : GetRingPosition(slotIndex, radius);
        const bool isInView = !isBossInView || IsFullyOnScreen(candidate, Vec2(radius));
        if (isInView && !OverlapsDome(candidate, radius)) return candidate;
    }
    // No try fitted, so the last candidate is pushed into view: with the right edge at 5 and a
    // radius of 0.5, x = 5.3 becomes 4.5.
    if (isBossInView) {
        const base::Rect view = CameraManager::View();
        candidate = {base::Clamp(candidate.x, view.min.x + radius, view.max.x - radius),
                     std::min(candidate.y, view.max.y - radius)};
    }
    // Lifting above the rim comes last, so staying clear of the dome outranks staying below the
    // top of the view.
    return {candidate.x, std::max(candidate.y, RimAt(candidate.x).y + radius)};
}

Vec2 AbyssalDominator::GetRingPosition(int slotIndex, float radius) const {
    // Spreads the slots evenly: four slots stand at 0, 90, 180 and 270 degrees. A slot index
    // implies that _slots is not empty, so the division holds.
    const float angle = 360.f * static_cast<float>(slotIndex) / static_cast<float>(_slots.size());
    // The angle is fixed for a slot, so this random gap is what makes a repeated try differ.
    const float gap = engine::Engine::Random().Range(0.f, Skill(eEnemySkillStat::FOLLOWER_SPACING_DISTANCE));
    return Position() + base::DirectionOf(angle) * (ColliderRadius() + gap + radius);
}

Vec2 AbyssalDominator::RandomPointInSpawnArea(float radius) const {
    base::Random& random = engine::Engine::Random();
    const base::Rect bounds = _spawnArea->Bounds();
    // The first point that is allowed but nearer to the excluded area than the radius, kept in
    // case no better one turns up.
    std::optional<Vec2> tooClose;
    for (int sample = 0; sample < SpawnAreaSampleTry; ++sample) {
        // Points are drawn from the bounding box, so those outside the actual shape have to be
        // rejected.
        const Vec2 point{random.Range(bounds.min.x, bounds.max.x), random.Range(bounds.min.y, bounds.max.y)};
        if (!_spawnArea->Contains(point) || (_spawnExcludeArea && _spawnExcludeArea->Contains(point))) continue;
        if (!_spawnExcludeArea || base::Distance(point, _spawnExcludeArea->ClosestPoint(point)) >= radius) return point;
        if (!tooClose) tooClose = point;
    }
    // If no sample was allowed at all, the centre of the bounds is used, without checking it
    // against either area.
    return tooClose.value_or(bounds.Center());
}

bool AbyssalDominator::OverlapsDome(Vec2 position, float radius) {
    engine::Physics::OverlapCircle(position, radius, _domeLayerMask, _overlaps);
    return !_overlaps.empty();
}

}  // namespace game
