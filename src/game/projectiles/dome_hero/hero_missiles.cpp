/*
 * Flies the hero's bullets, turns the stats of the unit that fired them into damage, buffs and
 * extra spawns when they hit, and plays the explosion. Init prepares a bullet for each use, Update
 * finds a target through the base class, and Attack marks it, builds a Damage and strikes. An
 * explosion has no flight: its Init deals all the damage at once, and only its effect lasts. Skins
 * come in through an optional slot, and the default effects serve where there is none.
 */
#include "game/projectiles/dome_hero/hero_missiles.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "game/battle/units/character.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/missile_skin.h"
#include "game/projectiles/towers/shared_missiles.h"
#include "game/projectiles/towers/tower3_missiles.h"

namespace game {

QS_COMPONENT(Missile_Hero);
QS_COMPONENT(Missile_Hero_1);
QS_COMPONENT(Missile_Hero_2);
QS_COMPONENT(Missile_Hero_3);
QS_COMPONENT(Missile_Hero_4);
QS_COMPONENT(Missile_Hero_5);

namespace {

constexpr float MaxLifetimeSeconds = 3.f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kScreenMargin = 1.f;
constexpr double kParalyzeSeconds = 1;

// The values are indices into the particle lists, so their order must match the order of the
// variants there.
enum ExplosionVariant : size_t { kPlain, kPoisoned, kCharged };

// A unit that is not a Character counts as uncharged.
bool IsCharged(Ref<Acter> unit) {
    const Ref<Character> hero = unit.As<Character>();
    return hero && hero->IsChargeMode();
}

}  // namespace

void HeroBullet::Awake() {
    RicochetMissile::Awake();
    _skinSlot = GetComponent<MissileSkinSlot>();
}

// The old tween is stopped first, since one left running from an earlier use would fight the new
// one over the scale.
void HeroBullet::Init(Ref<Acter> acter, Ref<Enemy> target) {
    RicochetMissile::Init(acter, target);
    _scaleTween.Stop();
    GetNode()->SetLocalScale(0.f);
    _scaleTween = engine::Tween::Scale(GetNode(), 1.f, kGrowSeconds);
    StartLifetimeDespawn(MaxLifetimeSeconds);
}

void HeroBullet::SpawnHitFx() const {
    if (_skinSlot) return _skinSlot->SpawnHitFx(_lastHitPoint, eFx::Hero_Hit);
    FxManager::SpawnAuto(eFx::Hero_Hit, _lastHitPoint);
}

// The base Init assigns penetrating anew, so these additions do not pile up when the bullet is
// reused. T_1001_BULLET_PEN_DMG serves twice: its count adds pierces here, and its rate adds
// damage in Attack.
void Missile_Hero::Init(Ref<Acter> acter, Ref<Enemy> target) {
    HeroBullet::Init(acter, target);
    penetrating += acter->StatCount(eStat::T_1001_MISSILE_PENETRATION_ADD);
    penetrating += acter->StatCount(eStat::T_1001_BULLET_PEN_DMG);
    AllowReflections(acter->StatCount(eStat::T_1001_REFLECTION));
}

// A bullet that can bounce skips the usual end at the top edge or at the maximum distance, and
// leaves only when it is outside the screen and its margin.
void Missile_Hero::Update() {
    if (!CanReflect()) return HeroBullet::Update();

    const float step = StepLength();
    StrikeAhead(step);
    // The strike may have sent the bullet back to the pool, and then it must neither bounce nor
    // move.
    if (!IsActiveSelf() || TryReflect(step)) return;
    MoveForward(step);
    if (IsOutsideScreen(Position())) DespawnSelf();
}

bool Missile_Hero::IsOutsideScreen(Vec2 pos) {
    const base::Rect screen = CameraManager::View();
    return !base::Rect{screen.min - kScreenMargin, screen.max + kScreenMargin}.Contains(pos);
}

// Charge and shake multiply into power, while the two bullet bonuses are added to each other
// first. With power 1.5 and bonuses of 0.1 and 0.2, the damage factor is 1.5 * 1.3 = 1.95.
void Missile_Hero::Attack(Ref<IDamageable> damageable) {
    if (!MarkHit(damageable)) return;

    const bool isCharged = IsCharged(_acter);
    double power = isCharged ? ChargeFactor() : 1;
    double knockback = 0;
    if (_acter->StatContains(eStat::T_1001_APPLY_SHAKE_MISSILE)) {
        power *= 1 + _acter->GetStatRate(eStat::T_1001_APPLY_SHAKE_MISSILE);
        knockback = ShakeKnockback(isCharged);
    }
    const double bulletBonus = _acter->GetStatRate(eStat::T_1001_BULLET_PEN_DMG, false) +
                               _acter->GetStatRate(eStat::T_1001_BULLET_ADD_DMG, false);
    Damage damage = GetDamage({.damage = power * (1 + bulletBonus), .knockback = knockback});
    AddCardBuffs(damage);

    // Stored before the hit, so that a Kill resulting from it launches its storm from this
    // victim's place.
    _lastHitPosition = PositionOf(*damageable);
    TryDoomLaser(*damageable, isCharged);
    damageable->Hit(damage, Position());
    SpawnHitFx();

    if (_acter->StatContains(eStat::T_1001_APPLY_EXPLOSION) &&
        RollPercent(_acter->StatCount(eStat::T_1001_EXPLOSION_RATE))) {
        // The explosion inherits power, and with it charge and shake, but not the bullet bonuses.
        Spawn<Missile_Hero_1>("Hero_Missile_1", Position())->Init(_acter, power, {});
    }
    // This comes last because it may despawn the bullet, whose position the steps above still
    // need.
    SpendPierce();
}

// The row's bonus is a percentage, while the card's is a rate. An arg_a of 50 gives 1.5, and a
// card rate of 0.2 makes that 1.8. Without a row the factor starts from 1.
double Missile_Hero::ChargeFactor() const {
    // The bonus is the first argument of the bullet's row, whichever stat that slot names.
    const double factor = 1 + (_specMissile ? _specMissile->arg_a / 100 : 0);
    if (!_acter->StatContains(eStat::T_1001_APPLY_CHARGE_MODE)) return factor;
    return factor * (1 + _acter->GetStatRate(eStat::CHARGE_DMG_1001));
}

// Knockback is 1 unless a stat replaces it, and the charge bonus counts only in charge mode: 2
// with a rate of 0.5 becomes 3.
double Missile_Hero::ShakeKnockback(bool isCharged) const {
    const double knockback = _acter->StatContains(eStat::T_1001_KNOCBACK) ? _acter->Item(eStat::T_1001_KNOCBACK) : 1;
    if (!isCharged || !_acter->StatContains(eStat::T_1001_CHARGE_MODE_SHAKE)) return knockback;
    return knockback * (1 + _acter->GetStatRate(eStat::T_1001_CHARGE_MODE_SHAKE));
}

// Two cards can add DISRUPT, each by its own roll, while VULNERABLE needs no roll.
void Missile_Hero::AddCardBuffs(Damage& damage) const {
    if (RollCard(eStat::T_1001_GRANT_DEBACLE)) AddBuff(damage, eBuff::DISRUPT);
    if (_acter->StatContains(eStat::T_1001_VULNERABLE)) AddBuff(damage, eBuff::VULNERABLE);
    if (RollCard(eStat::T_1001_HIT_DEBACLE_PCT)) AddBuff(damage, eBuff::DISRUPT);
    if (_acter->RollChance(eStat::T_1001_PARALYZE_CHANCE)) AddBuffLasting(damage, eBuff::FRIEZE, kParalyzeSeconds);
}

// Charge mode doubles the chance, so a count of 15 is rolled as 30. A victim without an entity
// launches nothing, even when the roll succeeds.
void Missile_Hero::TryDoomLaser(IDamageable& victim, bool isCharged) const {
    constexpr eStat kCard = eStat::T_1001_HIT_SPAWN_DOOM_LASER_PCT;
    if (!_acter->StatContains(kCard) || !RollPercent(_acter->StatCount(kCard) * (isCharged ? 2 : 1))) return;
    if (victim.Entity()) Launch(Missile_Tower3_3::kTemplate, _lastHitPosition);
}

void Missile_Hero::Kill(Ref<Enemy> enemy) {
    HeroBullet::Kill(enemy);
    if (RollCard(eStat::T_1001_PULSE_LIGHTNING_STORM_RATE)) Launch(Missile_Tower7_3::kTemplate, _lastHitPosition);
}

// Attack builds its damage through this override, so the element applies to the bullet's own hits.
// The explosion is a separate projectile and does not pass through here.
Damage Missile_Hero_2::GetDamage(HitRequest hit) {
    hit.element = eElement::POISON;
    return Missile_Hero::GetDamage(hit);
}

// It despawns after its first hit without consulting the pierce count, so pierce stats have no
// effect on it.
void Missile_Hero_3::Attack(Ref<IDamageable> damageable) {
    if (!MarkHit(damageable)) return;
    Damage damage = GetDamage({});
    if (RollCard(eStat::T_1001_HIT_DEBACLE_PCT)) AddBuff(damage, eBuff::DISRUPT);
    damageable->Hit(damage, Position());
    SpawnHitFx();
    DespawnSelf();
}

void Missile_Hero_1::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Link("particles", _particles);
    binder.Field("baseExplosionRadius", _baseExplosionRadius);
}

void Missile_Hero_1::Awake() {
    MissileBase::Awake();
    // The slot must be known before the particles are switched off, because it decides which list
    // they come from.
    _skinSlot = GetComponent<MissileSkinSlot>();
    DeactivateAllParticles();
}

void Missile_Hero_1::OnDisable() {
    MissileBase::OnDisable();
    DeactivateAllParticles();
}

// The range is set before Detect, which depends on it. The card can widen the blast but not shrink
// it, as its factor is held to at least 1: 0.15 * 1.4 gives 0.21. The effect comes last, since
// without particles it despawns the node at once.
void Missile_Hero_1::Init(Ref<Acter> acter, double extraDmgRate, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    const float radius = ResolveSpecStat(eStat::HERO_EXPLOSION_BASE_RADIUS, _baseExplosionRadius) *
                         std::max(1.f, CardFactor(*acter, eStat::T_1001_EXPLOSION_RANGE));
    GetNode()->SetLocalScale(radius);
    _detector->SetPrimaryRange(radius);

    const double factor = extraDmgRate * (1 + acter->GetStatRate(eStat::T_1001_EXPLOSION_DMG_PCT));
    for (const auto& victim : Detect()) {
        victim->Hit(GetDamage({.damage = factor, .attackType = eAttackType::EXPLOSION}), Position());
    }
    PlayVariant();
}

// A skin whose list is empty falls back to the explosion's own particles. The result is a view, so
// do not keep it beyond a change to either list.
std::span<const Ref<engine::ParticleSystem>> Missile_Hero_1::ResolveParticles() const {
    const Ref<MissileSkinVisual> visual = _skinSlot ? _skinSlot->Visual() : Ref<MissileSkinVisual>();
    return visual && !visual->VariantParticles().empty() ? visual->VariantParticles() : _particles;
}

void Missile_Hero_1::DeactivateAllParticles() {
    for (const auto& variant : ResolveParticles()) variant->SetActive(false);
}

// Charged wins over poisoned. A list too short for the wanted variant shows the plain one: with
// two entries, index 2 becomes 0.
void Missile_Hero_1::PlayVariant() {
    const auto variants = ResolveParticles();
    if (variants.empty()) return DespawnSelf();

    const bool isPoisoned = _acter->StatContains(eStat::T_1001_UPGRADE_FIRE_SHOOT);
    const size_t wanted = IsCharged(_acter) ? kCharged : (isPoisoned ? kPoisoned : kPlain);
    const Ref<engine::ParticleSystem> chosen = variants[wanted < variants.size() ? wanted : kPlain];
    chosen->SetActive(true);
    StartLifetimeDespawn(chosen->settings.duration);
}

}  // namespace game
