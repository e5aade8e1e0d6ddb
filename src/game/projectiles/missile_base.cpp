/*
 * Takes a projectile from its spawn through its start to its hits. Enabling it wipes what its last
 * use left on screen, and Init then sets unit, target and tuning row and lets the trails draw.
 * Hits begin as a HitRequest, which GetDamage merges with the row and the projectile's stealth
 * flags; buffs may be added before the record is dealt to one victim or to all that the detector
 * finds. As enemies and projectiles are pooled, targets are checked against the life they were
 * taken in, and area strikes borrow their lists from a shared stack.
 */
#include "game/projectiles/missile_base.h"

#include <deque>

#include "base/random.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/detectors.h"

namespace game {
namespace {

constexpr float kMinFacingDistance = 0.001f;

// The member pointer picks the column to read. The first slot with the stat decides, even if it
// holds 0; the fallback is for a null row or a stat that no slot names.
float ReadSlot(const TTowerMissile* spec, eStat stat, double StatSlot::* column, float fallback) {
    if (!spec) return fallback;
    for (const StatSlot& slot : spec->Slots()) {
        if (slot.stat == stat) return static_cast<float>(slot.*column);
    }
    return fallback;
}

void Restart(engine::ParticleSystem& particles) {
    particles.Clear();
    particles.Play();
}

/// The targets of the area strikes under way, a list for each: a hit may set off another strike before the first is
/// through. The lists outlive the strikes, so that in a chain of blasts, each a projectile woken from the pool, the
/// targets are written to memory that the blast before used, not to a list of the projectile's own that has gone cold.
class StrikeLists {
public:
    // Holds one list for the length of a strike. Only a count is kept, so leases must end in the
    // reverse order of their taking: a blast inside a strike that holds list 0 gets list 1 and
    // gives it back first.
    class Lease {
    public:
        explicit Lease(StrikeLists& lists) : _lists(lists), _list(lists.Take()) {}
        // A copy would lower the count twice.
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { --_lists._inUse; }

        DamageableList& List() const { return _list; }

    private:
        StrikeLists& _lists;
        DamageableList& _list;
    };

    static StrikeLists& Shared() {
        static StrikeLists lists;
        return lists;
    }

private:
    DamageableList& Take() {
        // A deque keeps the lists in place while it grows.
        if (_inUse == _lists.size()) _lists.emplace_back();
        DamageableList& list = _lists[_inUse++];
        // Emptying a vector keeps its storage, which is what lets the next strike reuse the
        // memory.
        list.clear();
        return list;
    }

    std::deque<DamageableList> _lists;
    std::size_t _inUse = 0;
};

}  // namespace

float TTowerMissileExtensions::GetArg(const TTowerMissile* spec, eStat stat, float fallback) {
    return ReadSlot(spec, stat, &StatSlot::value, fallback);
}

float TTowerMissileExtensions::GetArgSub(const TTowerMissile* spec, eStat stat, float fallback) {
    return ReadSlot(spec, stat, &StatSlot::valueSub, fallback);
}

// The enemy must not be null, as its token is read at once.
EnemyLife::EnemyLife(Ref<Enemy> enemy) : _enemy(enemy), _token(enemy->LifeToken()) {}

Ref<Enemy> EnemyLife::Get() const {
    return _enemy && _enemy->LifeToken() == _token && !_enemy->IsDead() ? _enemy : Ref<Enemy>();
}

Ref<Node> MissileBase::SpawnNode(std::string_view name, Vec2 position, float rotation) {
    return engine::Pool::Get("MISSILE").Spawn(name, {position, rotation, InGameManager::Inst()->TrProjectile});
}

void MissileBase::Bind(engine::Binder& binder) {
    binder.Link("visualTrails", _visualTrails);
    binder.Link("visualLines", _visualLines);
    binder.Link("visualParticles", _visualParticles);
    binder.Link("vfxParticles", _vfxParticles);
    binder.Field("canDetectStealth", _canDetectStealth);
    binder.Field("canHitStealth", _canHitStealth);
    binder.Field("canRevealStealth", _canRevealStealth);
}

void MissileBase::Awake() {
    // Inactive children are searched too, so a detector that is switched off at this point is
    // still found.
    _detector = GetComponentInChildren<IDetector>(engine::Search::IncludeInactive);
}

void MissileBase::Init(Ref<Acter> acter, Ref<Enemy> target) {
    _acter = acter;
    SetTarget(target);
    _specMissile = TTowerMissile::GetByPrefabName(Name());
    for (const auto& particles : _vfxParticles) Restart(*particles);

    // The trails have been silent since ClearVisuals. If they started before a projectile's second
    // move in this frame, they would draw a streak from the place where it was spawned.
    if (DeferTrailEmitOneFrame() && !_visualTrails.empty()) {
        StartRoutine(EmitTrailsNextFrame());
    } else {
        EnableVisualTrailsEmitting();
    }
}

void MissileBase::DespawnSelf() {
    engine::Despawn(GetNode());
}

void MissileBase::StartLifetimeDespawn(float seconds) {
    // Without this the earlier countdown would still run out. Restarted with 3 seconds after 2
    // have passed, the projectile goes 5 seconds after the first start.
    _lifetimeCoroutine.Stop();
    _lifetimeCoroutine = StartRoutine(DespawnAfter(seconds));
}

engine::Routine MissileBase::DespawnAfter(float seconds) {
    co_await engine::Delay(seconds);
    // Goes straight to the pool, so an override of DespawnSelf does not run when the time is up.
    engine::Despawn(GetNode());
}

// Trails stay off here, because the projectile is enabled before Init; it is Init that turns them
// on.
void MissileBase::ResetVisuals() {
    ClearVisuals();
    for (const auto& particles : _visualParticles) particles->Play();
}

void MissileBase::ClearVisuals() {
    for (const auto& trail : _visualTrails) {
        trail->emitting = false;
        trail->Clear();
    }
    for (const auto& line : _visualLines) line->points.clear();
    for (const auto& particles : _visualParticles) {
        particles->Stop();
        particles->Clear();
    }
}

void MissileBase::EnableVisualTrailsEmitting() {
    for (const auto& trail : _visualTrails) trail->emitting = true;
}

engine::Routine MissileBase::EmitTrailsNextFrame() {
    co_await engine::NextFrame();
    EnableVisualTrailsEmitting();
}

eElement MissileBase::SpecAttribute() const {
    return _specMissile ? _specMissile->attribute : eElement::NONE;
}

float MissileBase::ResolveSpecStat(eStat stat, float fallback) const {
    return TTowerMissileExtensions::GetArg(_specMissile, stat, fallback);
}

Ref<EnemySpawner> MissileBase::Spawner() {
    return InGameManager::Inst()->EnemySpawner();
}

bool MissileBase::SetTarget(Ref<Enemy> enemy) {
    _target = enemy;
    // The receipt stands for the enemy's present life, so IsTargetAliveAndValid can turn down the
    // same object once it has come back as another enemy.
    _targetReceipt = enemy ? enemy->Receipt() : nullptr;
    return static_cast<bool>(enemy);
}

bool MissileBase::IsTargetAliveAndValid() const {
    return _target && _target->IsAliveAs(_targetReceipt);
}

bool MissileBase::CanStrike(const Enemy& enemy) const {
    return _canHitStealth || !enemy.IsStealth();
}

void MissileBase::Face(Vec2 point) {
    // Two points that nearly coincide give no usable heading, so the rotation is kept.
    if (base::Distance(Position(), point) > kMinFacingDistance) SetRotation(base::HeadingOf(point - Position()));
}

// The limit holds for one call, so a steady turning speed needs a limit scaled by the frame's
// time.
void MissileBase::TurnToward(Vec2 point, float maxDegrees) {
    SetRotation(base::MoveTowardsAngle(Rotation(), base::HeadingOf(point - Position()), maxDegrees));
}

// The roll is whole, so 25 succeeds on 0 to 24, and 12.5 on 0 to 12, which is 13 in 100. At 0 it
// never succeeds, at 100 always.
bool MissileBase::RollPercent(double percent) {
    return engine::Engine::Random().Range(0, 100) < percent;
}

bool MissileBase::RollCard(eStat card) const {
    return _acter->StatContains(card) && RollPercent(_acter->StatCount(card));
}

int MissileBase::CardCount(eStat card) const {
    return _acter->StatContains(card) ? _acter->StatCount(card) : 0;
}

Damage MissileBase::GetDamage(HitRequest hit) {
    // The rate is a percentage: 150 turns a requested factor of 2 into 3. A rate of 0 or less
    // leaves the factor alone.
    if (_specMissile && _specMissile->attack_rate > 0) hit.damage *= _specMissile->attack_rate * 0.01;
    // An element named in the request wins over the row's.
    if (hit.element == kOwnElement && SpecAttribute() != eElement::NONE) hit.element = SpecAttribute();

    Damage damage(_acter, this, hit.damage, hit.attackType, hit.knockback, hit.element);
    // An override counts whenever it is set, so false can also take away what the projectile's own
    // flag allows.
    damage.CanHitStealth = hit.overrideCanHitStealth.value_or(_canHitStealth);
    damage.CanRevealStealth = hit.overrideCanRevealStealth.value_or(_canRevealStealth);
    return damage;
}

bool MissileBase::AddBuff(Damage& damage, eBuff kind, double argValue, double durationMult) const {
    const TBuff* row = TBuff::GetFirstByType(kind);
    if (row) damage.AddBuff(BuffData(row, _acter, argValue, durationMult));
    return row != nullptr;
}

void MissileBase::AddBuffLasting(Damage& damage, eBuff kind, double seconds) const {
    const TBuff* row = TBuff::GetFirstByType(kind);
    // Turns seconds into a factor on the row's duration: 6 seconds on a retention of 4 gives 1.5.
    // A row without a positive retention gets factor 1.
    AddBuff(damage, kind, 1, row && row->retention > 0 ? seconds / row->retention : 1);
}

double MissileBase::ShareOfBuffDuration(eBuff kind, double seconds) {
    const TBuff* row = TBuff::GetFirstByType(kind);
    // Falls back to 0, not 1, because the result is meant to be added to a factor: 2 seconds on a
    // retention of 4 give 0.5.
    return row && row->retention > 0 && seconds > 0 ? seconds / row->retention : 0;
}

void MissileBase::Inflict(Enemy& enemy, eBuff kind, double argValue) const {
    if (const TBuff* row = TBuff::GetFirstByType(kind))
        enemy.BuffModule().RegisterBuff(BuffData(row, _acter, argValue));
}

// The result is the member buffer itself, so the next call on this projectile overwrites it. Copy
// it if anything done while walking it may detect again.
const DamageableList& MissileBase::Detect(Ref<IDetector> detector) {
    DetectBuffer.clear();
    if (detector) detector->Detect(DetectBuffer, 1.f, _canHitStealth);
    return DetectBuffer;
}

void MissileBase::HitArea(Damage damage) {
    // Read once, so that every victim is struck from the same point even if a hit moves this
    // projectile.
    const Vec2 centre = Position();
    // A leased list, not DetectBuffer, since a hit may start another strike while this loop still
    // runs.
    const StrikeLists::Lease victims(StrikeLists::Shared());
    if (_detector) _detector->Detect(victims.List(), 1.f, _canHitStealth);
    for (const auto& victim : victims.List()) victim->Hit(damage, centre);
}

void MissileBase::HitArea(Damage damage, eFx hitFx) {
    const StrikeLists::Lease victims(StrikeLists::Shared());
    if (_detector) _detector->Detect(victims.List(), 1.f, _canHitStealth);
    for (const auto& victim : victims.List()) HitWithFx(*victim, damage, hitFx);
}

Vec2 MissileBase::HitWithFx(IDamageable& victim, Damage& damage, eFx hitFx) {
    // Taken before the hit, as a killed enemy is moved away and the effect would follow it there.
    const Vec2 place = PositionOf(victim);
    victim.Hit(damage, Position());
    FxManager::SpawnAuto(hitFx, place);
    return place;
}

Vec2 MissileBase::PositionOf(IDamageable& victim) const {
    const Ref<Enemy> enemy = victim.Entity();
    return enemy ? enemy->Position() : Position();
}

Ref<Enemy> MissileBase::LivingEnemy(IDamageable& victim) {
    const Ref<Enemy> enemy = victim.Entity();
    // An enemy that the hit has just killed comes back as none, so callers can test the result
    // before they add to it.
    return enemy && !enemy->IsDead() ? enemy : Ref<Enemy>();
}

}  // namespace game
