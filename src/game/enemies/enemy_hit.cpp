// The one road that every hit on an enemy takes, and its death.

#include <algorithm>

#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/damage_text_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/buffs/enemy_shield_dungeon_buff.h"
#include "game/enemies/enemy_internals.h"
#include "game/enemies/enemy_stealth_module.h"
#include "game/enemies/enemy_tint.h"
#include "game/enemies/split_fragment_group.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/missile_base.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr float kStatusTextSeconds = 0.5f;
constexpr double ImmuneTextCooldown = 1.5;
/// In percent, once for the row's resistance and once more for that of buffs.
constexpr float kMaxResistance = 90.f;
/// Death effects are drawn for an enemy of this radius.
constexpr float kDeathFxRadius = 0.3f;

// A chance of zero or less draws no random number.
bool Roll(double chance) {
    return chance > 0 && chance > engine::Engine::Random().Value();
}

bool IsRealElement(eElement element) {
    return element > eElement::NONE;
}

// The first real element wins: the override of the unit, then that of the projectile, then that of
// the damage, and last the attribute of the tower. The damage must have a unit with a receipt,
// which GetDmgReduction checks beforehand.
eElement ElementOf(const Damage& damage) {
    const Acter& acter = *damage.Acter;
    const eElement own = acter.AttributeOverride();
    if (IsRealElement(own)) return own;
    if (damage.Missile) {
        const eElement missile = damage.Missile->SpecAttribute();
        if (IsRealElement(missile)) return missile;
    }
    return IsRealElement(damage.Element()) ? damage.Element() : acter.Receipt->specTower->attribute;
}

std::optional<eStat> DefenceAgainst(eElement element) {
    switch (element) {
        case eElement::POISON: return eStat::POISON_DEF_RATE;
        case eElement::ENERGY: return eStat::ENERGY_DEF_RATE;
        case eElement::ICE: return eStat::ICE_DEF_RATE;
        case eElement::MECH: return eStat::MECH_DEF_RATE;
        case eElement::PURE: return eStat::PURE_DEF_RATE;
        case eElement::PHYSICS: return eStat::PHYSICS_DEF_RATE;
        default: return std::nullopt;
    }
}

/// The place of a real element in a list from poison to physics.
std::size_t ElementIndex(eElement element) {
    // Holds only for real elements; NONE would give a place outside the list.
    return static_cast<std::size_t>(static_cast<int>(element) - static_cast<int>(eElement::POISON));
}

}  // namespace

// Stealth, evasion and guard can end a hit before any damage is worked out. After that come
// resistances, shield, health and death in this order, and only a survivor gets buffs, knockback
// and tint.
void Enemy::Hit(Damage& damage, Vec2 hitPoint) {
    if (IsDead()) return;
    if (IsStealth()) {
        if (!damage.CanHitStealth) return;
        if (damage.CanRevealStealth) _stealthModule.Reveal();
    }
    // Done before GetDmgReduction first asks for the value, so that it is worked out afresh with
    // this enemy as the target.
    damage.ResetCache();
    damage.Target = Ref<Enemy>(this);
    const double healthBefore = Health();
    // A hit turned away is reported as survived with no loss. It shows no number, and neither
    // buffs nor knockback follow.
    if (TurnsHitAway()) return OnSurvivedHit(0);

    if (_shieldDungeonActs) {
        _shieldDungeonBuff->ApplyDamageReduceStack();
        _shieldDungeonBuff->TryGainGuardOnHit();
    }
    // What was dealt counts before the shield, what was lost after it. With 100 dealt and a shield
    // of 30, the unit is credited with 100 while health falls by 70.
    const double dealt = GetDmgReduction(damage);
    const double lost = AbsorbWithShield(dealt);
    // Only damage that the shield took whole reads as blocked. A hit that dealt nothing shows its
    // 0.
    if (dealt > 0 && lost <= 0) {
        ShowStatusText("Buff_BLOCK");
    } else {
        ShowDamage(lost, damage.IsCritical);
    }
    if (damage.Acter) damage.Acter->AddDamage(this, dealt);
    if (lost > 0) {
        SetHealth(Health() - lost);
        // Most enemies have no one listening, and a crowd takes thousands of hits a frame.
        if (OnHit.HasListeners()) OnHit.Dispatch(lost);
    }
    // A listener of OnHit may have brought about the death already, and Death must not run a
    // second time for it.
    if (IsDead()) return;
    if (Health() <= 0) return Death(damage);

    if (_shieldDungeonActs) _shieldDungeonBuff->OnDamageTaken();
    ApplyHitEffects(damage, hitPoint);
    // Measured from before the hit, so health that the new buffs took or gave is part of the loss.
    if (!IsDead()) OnSurvivedHit(healthBefore - Health());
}

bool Enemy::TurnsHitAway() {
    const bool evades = Roll(BuffRate(eStat::EVASION_RATE));
    // Evasion is looked at first, so an evaded hit does not use up a guard.
    if (!evades && !(_shieldDungeonActs && _shieldDungeonBuff->TryConsumeGuard())) return false;
    ShowStatusText(evades ? "Buff_EVASION" : "Buff_BLOCK");
    return true;
}

double Enemy::AbsorbWithShield(double amount) {
    if (_shieldAmount <= 0) return amount;
    // Never takes more than the shield holds, which keeps the amount from falling below zero.
    const double absorbed = std::min(_shieldAmount, amount);
    SetShieldAmount(_shieldAmount - absorbed);
    return amount - absorbed;
}

void Enemy::ShowDamage(double amount, bool isCritical) const {
    DamageData number(amount);
    if (isCritical) number.damageTextType = eDamageTextType::CRITICAL;
    DamageTextManager::CreateDamageText(number, GetRandomDamageTextPos());
    SoundManager::PlaySFX("SFX_DamageText");
}

void Enemy::ApplyHitEffects(const Damage& damage, Vec2 hitPoint) {
    for (const BuffData& buff : damage.Buffs) {
        if (buff.RandomApply()) _buffModule->RegisterBuff(buff);
    }
    // The start of a buff can kill.
    if (IsDead()) return;
    // The source lies one unit below the point of the hit, so the push is mostly upwards. A
    // knockback of 200 becomes a speed of 2. Damage without a unit does not push.
    if (damage.Acter && damage.Knockback > 0 && CanBeKnockedBack()) {
        TriggerReaction(hitPoint + base::kDown, static_cast<float>(damage.Knockback) * 0.01f);
    }
    PlayHitTint();
}

void Enemy::PlayHitTint() {
    if (!IsStealth()) _tint->PlayHitTint(*this);
}

// Damage without a unit goes through unchanged, past every resistance. A unit without a receipt
// deals exactly 1, since there is no tower to take an element from.
double Enemy::GetDmgReduction(Damage& damage) {
    const Acter* acter = damage.Acter.Get();
    if (!acter) return damage.Value();
    if (!acter->Receipt) return 1;

    double element = GetElementFactor(damage);
    // The chance to ignore resistance is rolled only where the element lowers the damage. A
    // weakness above 1 is kept.
    if (element < 1 && Roll(acter->GetStatRate(eStat::IGNORE_DMGREDUCE_CHANCE))) element = 1;
    const double taken = 1 + BuffRate(eStat::HIT_ATK_RATE);
    // The value first: it tells whether the zone can count at all.
    const double value = damage.Value();
    // A value of 100 with 1.2 for damage taken, 0.5 for the element and 1.5 for the zone gives 90.
    return GetZoneDmgMultiplier(damage) * (element * (taken * value));
}

double Enemy::GetElementFactor(const Damage& damage) const {
    const eElement element = ElementOf(damage);
    const std::optional<eStat> defence = DefenceAgainst(element);
    if (!defence) return 1;

    // A row gives the change of the damage taken, a buff the resistance to it: their signs are opposite.
    const float change = _rowDefence[ElementIndex(element)];
    // Having no such buff counts as a resistance of 0.
    const Stat* buff = FindBuffStat(*defence);
    const float resistance = buff ? static_cast<float>(buff->Value()) : 0.f;
    // A change of -20 and a resistance of 25 give 0.8 * 0.75 = 0.6. With both at their limit 0.01
    // is left, so resistance alone never brings the damage to zero. Weaknesses have no limit.
    return (1 + std::max(change, -kMaxResistance) * 0.01) * (1 - std::min(resistance, kMaxResistance) * 0.01);
}

// Copies the defences of the row into a plain array, so that a hit reads them by index without a
// lookup. It needs the row to be set, and has to run again when the enemy gets another one. A stat
// that the row lacks counts as 0.
void Enemy::KeepRowDefences() {
    for (std::size_t index = 0; index < _rowDefence.size(); ++index) {
        const auto element = static_cast<eElement>(static_cast<int>(eElement::POISON) + static_cast<int>(index));
        _rowDefence[index] = _spec->SimpleStats.GetOr(*DefenceAgainst(element), 0.f);
    }
}

double Enemy::GetZoneDmgMultiplier(const Damage& damage) const {
    // Where neither zone adds anything the place does not matter, and is not looked up.
    if (!damage.ZoneMayCount()) return 1;
    const ActorStatModule& unit = *damage.Acter->StatModule;
    const ActorStatModule::HitStats& stats = unit.GetHitStats(damage.Element());

    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    // Without a dome or its reference point, or at or below that point, the zone changes nothing.
    if (!dome || !dome->ZoneRefPoint()) return 1;
    const float height = Position().y - dome->ZoneRefPoint()->Position().y;
    const float maxDistance = CameraManager::ZoneMaxDistance();
    if (height <= 0 || maxDistance <= 0) return 1;
    // The height is passed in percent of the zone's reach: 3 of 12 units gives 25.
    return unit.GetZoneDmgMultiplier(stats, height / maxDistance * 100.f);
}

// The scatter fills a square around the spawn point, or around the enemy where that point is not
// set.
Vec2 Enemy::GetRandomDamageTextPos() const {
    base::Random& random = engine::Engine::CosmeticRandom();
    const Vec2 scatter{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    return (_damageTextSpawnPos ? _damageTextSpawnPos->Position() : Position()) + scatter * _damgageTextOffset;
}

void Enemy::ShowStatusText(std::string_view key) const {
    DamageTextManager::CreateLocalizedStatusText(key, ColliderCenter(), kStatusTextSeconds);
}

// The time is kept for each enemy, so a buff that is tried again and again shows its text once in
// 1.5 s.
void Enemy::ShowBuffImmuneText() {
    if (Time::Now() < _nextImmuneTextTime) return;
    _nextImmuneTextTime = Time::Now() + ImmuneTextCooldown;
    ShowStatusText("Buff_IMMUNE");
}

// The maximum is set before its change is announced, so whoever reacts finds both values new.
void Enemy::ResetHealth(double health) {
    SetHealth(health);
    _maxHealth = health;
    OnMaxHealthChanged();
}

// The product becomes both the health and the maximum: 100 at 1.5 gives 150 of 150.
void Enemy::MultiplyMaxHealth(double multiplier) {
    if (multiplier != 1) ResetHealth(Health() * multiplier);
}

// Returns what was really gained. At 95 of 100, a heal of 20 is halved to 10 by INJURED and gives
// 5. A full enemy gets 0 and shows no text.
double Enemy::Heal(double amount) {
    if (amount <= 0 || IsDead()) return 0;
    if (_buffModule->HasBuff(eBuff::INJURED)) amount /= 2;

    const double before = Health();
    SetHealth(std::min(before + amount, _maxHealth));
    const double gain = Health() - before;
    if (gain > 0) DamageTextManager::CreateHealText(gain, GetRandomDamageTextPos(), eDamageTextType::HEAL_Enemy);
    return gain;
}

// Shields add up, and share one amount and one effect.
void Enemy::GrantShield(double amount) {
    if (amount > 0 && !IsDead()) SetShieldAmount(_shieldAmount + amount);
}

void Enemy::SetShieldAmount(double amount) {
    _shieldAmount = amount;
    if (_shieldEffect) _shieldEffect->SetActive(amount > 0);
}

// The first owner stays until the bomb goes off; later ones are ignored.
void Enemy::PlantDeathBomb(Ref<Acter> owner) {
    if (!_deathBombOwner) _deathBombOwner = owner;
}

void Enemy::Death(Damage& damage) {
    // Set before any call to others, so that the bomb and the reports of the kill already find the
    // enemy in its death state.
    _state = eEnemyState::DEATH;
    _deathPosition = Position();
    _reaction.reset();
    SpawnDeathFx();
    // The owner is taken out before the call, so the bomb goes off only once.
    if (const Ref<Acter> bombOwner = std::exchange(_deathBombOwner, {}))
        bombOwner->OnDeathBombTriggered(_deathPosition);
    _shieldDungeonBuff->OnHostDeath();
    NotifyFragmentDeathIfFragment();

    // Taking it off the field clears it, and the report of the kill leaves a dead enemy as it is.
    const bool isCleared = EnemySpawnManager::Inst()->DeSpawnEnemy(this);
    SetActive(false);
    ReportKill(damage);
    // Clears just once: here only if the manager did not do it while despawning.
    if (!isCleared) Clear();
}

void Enemy::SpawnDeathFx() const {
    if (!_deathFx) return;
    // Grows with the enemy but never shrinks: a radius of 0.6 doubles it, and one of 0.15 leaves
    // it at 1.
    const float size = std::max(1.f, ColliderRadius() / kDeathFxRadius);
    FxManager::SpawnAuto(*_deathFx, Position())->SetLocalScale(size);
}

void Enemy::ReportKill(const Damage& damage) {
    if (damage.Acter) damage.Acter->Kill(this);
    if (damage.Missile) damage.Missile->Kill(this);
    InGameManager::Inst()->AddKillCount(this);
    // Extra spawns count for the battle above, but not for the player's records and missions
    // below.
    if (_isSpawnedExtra) return;

    PDManager::Data().Info->AddKillEnemyCount(1);
    MissionConditionManager::ReportMission(eMissionType::KILL_ENEMY_ACC, 1);
    if (IsBoss()) PDManager::Data().Info->AddBossKillCount(1);
}

void Enemy::NotifyFragmentDeathIfFragment() {
    // Letting go of the group first makes sure that this fragment reports its death once. The
    // popup is asked for only when the group answers true.
    const std::shared_ptr<SplitFragmentGroup> group = std::exchange(_fragmentGroup, nullptr);
    if (group && group->NotifyFragmentDied()) {
        InGameManager::Inst()->BattleMode()->RequestDeferredAbilityPopup(group->PendingPopup);
    }
}

// Starts a death that is finished later. The damage is copied together with the serial of its
// projectile, because that projectile may be back in use by then. A second call returns false and
// keeps the first damage.
bool Enemy::BeginDeath(const Damage& damage) {
    if (IsDying()) return false;
    _deferredDeath =
        std::make_unique<DeferredDeath>(damage, damage.Missile ? damage.Missile->GetNode()->SpawnSerial() : 0);
    _state = eEnemyState::DEATH;
    SetColliderEnabled(false);
    return true;
}

// BeginDeath must have come first. If the projectile was spawned again since, say from serial 7 to
// 8, it is dropped from the copy, so that the kill is not credited to another shot.
Damage Enemy::TakeDeathDamage() {
    Damage damage = _deferredDeath->damage;
    if (damage.Missile && damage.Missile->GetNode()->SpawnSerial() != _deferredDeath->missileSerial)
        damage.Missile = {};
    return damage;
}

}  // namespace game
