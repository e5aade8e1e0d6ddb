/*
 * The dome hero's area attacks: zones that strike repeatedly, a mine, a single blast, zones that
 * inflict a buff, and a pulse that carries enemies along. Damage zones take their timing and
 * radius from stats, then start the inherited attack routine; GetDamage overrides add each
 * attack's own multiplier before passing the hit to the base class. The InitSkill methods call
 * Init before they use the acter or its stats. The pulse keeps a list of the enemies it holds and
 * has to release them however it ends.
 */
#include "game/projectiles/dome_hero/dome_missiles.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "game/battle/units/acter.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"

namespace game {

QS_COMPONENT(Missile_Dome_Contact);
QS_COMPONENT(Missile_Dome_Flame);
QS_COMPONENT(Missile_Dome_Mine);
QS_COMPONENT(Missile_Dome_Tempest);
QS_COMPONENT(Missile_Dome_Ice);
QS_COMPONENT(Missile_Dome_Smoke);
QS_COMPONENT(Missile_Dome_Pulse);

namespace {

constexpr float FX_EXPLOSION_DURATION = 5.f;
constexpr float kMinRiseTime = 0.05f;

}  // namespace

void DomeZone::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    _area.Bind(binder, "areaVisualObj");
}

void DomeZone::StartZone(eStat durationArg, eStat intervalArg, eStat radiusArg) {
    duration = ResolveSpecStat(durationArg, 3.f);
    interval = ResolveSpecStat(intervalArg, 0.5f);
    _area.Scale(*_detector, ResolveSpecStat(radiusArg, 1.f));
    // Started last, so that the routine begins with the resolved duration, interval and radius.
    StartAttackRoutine();
}

void Missile_Dome_Contact::Init(Ref<Acter> acter, Ref<Enemy> target) {
    DomeZone::Init(acter, target);
    StartZone(eStat::DOME_CONTACT_DURATION, eStat::DOME_CONTACT_TICK_INTERVAL, eStat::DOME_CONTACT_BASE_RADIUS);
}

// Ignores the target it is given and strikes the whole area. The override of GetDamage below puts
// the contact rate and the injury into the hit.
void Missile_Dome_Contact::Attack(Ref<IDamageable>) {
    HitArea(GetDamage({}), eFx::FX_DomeNano_Unit_Hit);
}

Damage Missile_Dome_Contact::GetDamage(HitRequest hit) {
    hit.damage *= _acter->GetStatRate(eStat::DOME_CONTACT_ATK_DMG_PCT);
    Damage damage = DomeZone::GetDamage(hit);
    const double injurySeconds = _acter->Item(eStat::DOME_INJURY_DURATION);
    // The injury is added only for a duration above zero; otherwise the hit deals its damage
    // alone.
    if (injurySeconds > 0) AddBuffLasting(damage, eBuff::INJURED, injurySeconds);
    return damage;
}

void Missile_Dome_Flame::Init(Ref<Acter> acter, Ref<Enemy> target) {
    DomeZone::Init(acter, target);
    StartZone(eStat::DOME_FLAME_DURATION, eStat::DOME_FLAME_TICK_INTERVAL, eStat::DOME_FLAME_BASE_RADIUS);
}

Damage Missile_Dome_Flame::GetDamage(HitRequest hit) {
    hit.damage *= _acter->GetStatRate(eStat::DOME_FLAME_DMG_PCT);
    return DomeZone::GetDamage(hit);
}

void Missile_Dome_Mine::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MineMissile::Init(acter, target);
    PopUp();
    Lay(ResolveSpecStat(eStat::DOME_MINE_BASE_RADIUS, 1.f), ResolveSpecStat(eStat::DOME_MINE_ARM_DELAY, 1.f));
}

void Missile_Dome_Mine::PopUp() {
    using engine::Tween;
    const Ref<Node> node = GetNode();
    // Read before the scale is set to zero, because the tween has to end at it. A base of 1 grows
    // to 1.2 in 0.22 seconds, then settles back to 1 in 0.15.
    const Vec2 baseScale = node->LocalScale();
    Tween::StopAll(node);
    node->SetLocalScale(0.f);
    Tween::Sequence(this)
        .Chain(Tween::Scale(node, baseScale * 1.2f, 0.22f))
        .Chain(Tween::Scale(node, baseScale, 0.15f).WithEase(engine::Ease::InOutSine));
}

void Missile_Dome_Mine::Explode() {
    // The effect is scaled by the final radius, so a wider blast also looks wider.
    FxManager::Spawn(eFx::FX_Dome_Mine_Explosion, Position(), FX_EXPLOSION_DURATION)
        ->SetLocalScale(_finalExplosionRadius);
    HitArea(GetDamage({.damage = _acter->GetStatRate(eStat::DOME_MINE_DMG_PCT),
                       .attackType = eAttackType::EXPLOSION,
                       .knockback = ResolveSpecStat(eStat::KNOCKBACK, 0.f)}));
    // A flame bonus above zero makes the mine launch one more missile from where it exploded.
    if (_acter->Item(eStat::DOME_FLAME_DMG_PCT) > 0) Launch("Dome_Missile_2", Position());
}

void Missile_Dome_Tempest::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Field("fxDuration", _fxDuration);
}

void Missile_Dome_Tempest::InitSkill(Ref<Acter> acter, float dmgPct) {
    Init(acter, {});
    // Has to be stored before Attack, since GetDamage multiplies by it. A dmgPct of 250 gives 2.5
    // times the damage.
    _dmgPct = dmgPct;
    Attack({});
    StartLifetimeDespawn(_fxDuration);
}

Damage Missile_Dome_Tempest::GetDamage(HitRequest hit) {
    hit.damage *= _dmgPct * 0.01;
    return AreaStrikeMissile::GetDamage(hit);
}

void Missile_Dome_BuffZone::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Field("tickInterval", _tickInterval);
}

void Missile_Dome_BuffZone::InitSkill(Ref<Acter> acter, float buffPct, float zoneDuration) {
    Init(acter, {});
    // A buffPct of 30 becomes 0.3. It is set before the routine starts because Attack hands it to
    // each enemy.
    _buffMult = buffPct * 0.01f;
    duration = zoneDuration;
    interval = _tickInterval;
    StartAttackRoutine();
}

// Searches afresh on each call, so enemies that walk in later are affected too. BuffType decides
// what is inflicted.
void Missile_Dome_BuffZone::Attack(Ref<IDamageable>) {
    for (const auto& victim : Detect()) {
        if (const Ref<Enemy> enemy = LivingEnemy(*victim)) Inflict(*enemy, BuffType(), _buffMult);
    }
}

void Missile_Dome_Pulse::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Link("head", _head);
    binder.Link("start", _start);
    binder.Link("end", _end);
    binder.OptionalLink("fx", _fx);
    binder.Field("riseTime", _riseTime);
}

void Missile_Dome_Pulse::OnDisable() {
    MissileBase::OnDisable();
    // A pulse switched off in mid-sweep does not reach the end of Sweep, so its enemies are let go
    // here. After a finished sweep the list is empty and this does nothing.
    ReleaseAll();
}

void Missile_Dome_Pulse::InitSkill(Ref<Acter> acter, float distance) {
    Init(acter, {});
    _targetY = Position().y + distance;
    // With a rise of zero the sweep would end before its first step, hence the lower limit.
    const float rise = std::max(ResolveSpecStat(eStat::ATK_DURATION, _riseTime), kMinRiseTime);
    StartRoutine(Sweep(rise));
    // Stays for the longer of the two: an effect of 2 seconds over a rise of 0.6 keeps the pulse
    // for 2.
    StartLifetimeDespawn(_fx ? std::max(_fx->settings.duration, rise) : rise);
}

engine::Routine Missile_Dome_Pulse::Sweep(float rise) {
    _head->SetActive(true);
    for (float elapsed = Time::DeltaTime(); elapsed < rise; elapsed += Time::DeltaTime()) {
        // Both ends are read every frame, so the path follows them if they move. With a rise of
        // 0.5, an elapsed time of 0.25 puts the head halfway.
        _head->SetPosition(base::Lerp(_start->Position(), _end->Position(), elapsed / rise));
        CaptureNewEnemies();
        DragCaptured();
        co_await engine::NextFrame();
    }
    _head->SetActive(false);
    ReleaseAll();
}

void Missile_Dome_Pulse::CaptureNewEnemies() {
    for (const auto& victim : Detect()) {
        const Ref<Enemy> enemy = LivingEnemy(*victim);
        // TryHold comes last, so an enemy already on the list is not held twice. One that refuses
        // stays off the list and is neither dragged nor released.
        if (!enemy || IsCaptured(enemy) || !enemy->TryHold()) continue;
        enemy->SetForcedMoveImmunity(eForcedMove::All);
        _captured.emplace_back(enemy);
    }
}

bool Missile_Dome_Pulse::IsCaptured(Ref<Enemy> enemy) const {
    return std::find(_captured.begin(), _captured.end(), EnemyLife(enemy)) != _captured.end();
}

void Missile_Dome_Pulse::DragCaptured() {
    // Enemies ride at the head's height but no higher than _targetY, and keep their own x. With a
    // target of 6, a head at 4 puts them at 4 and a head at 8 leaves them at 6.
    const float height = std::min(_head->Position().y, _targetY);
    for (const EnemyLife& life : _captured) {
        if (const Ref<Enemy> enemy = life.Get()) enemy->SetPositionWithReaction({enemy->Position().x, height});
    }
}

void Missile_Dome_Pulse::ReleaseAll() {
    // The list is emptied before the walk, so a further call finds nothing to release twice.
    for (const EnemyLife& life : std::exchange(_captured, {})) {
        const Ref<Enemy> enemy = life.Get();
        if (!enemy) continue;
        enemy->SetForcedMoveImmunity(eForcedMove::None);
        enemy->ResumeMovement();
    }
}

}  // namespace game
