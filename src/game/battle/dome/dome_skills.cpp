/*
 * Runs the dome's own skills: mines, a contact field, the skin skills and healing after heavy
 * damage. SetUp has to come first, since it reads which skills the dome has and resets their
 * timers. The update methods then count cooldowns down and fire through Cast, whose result is the
 * wait until the next try. Two skills keep their own time: the shield follows the game clock of
 * the HUD, and the revive is started by AccumulateReviveDamage and paid out in ticks by
 * UpdateSkinSkillRevive.
 */
#include "game/battle/dome/dome_skills.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"
#include "game/battle/dome/dome_hud.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/units/dome.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/hud/ui_in_game_top.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/dome_hero/dome_missiles.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr std::string_view SMART_SHIELD_KEY = "smart_shield_skin";
constexpr std::string_view kContactMissile = "Dome_Missile_3";
constexpr float REVIVE_HEAL_TICK_INTERVAL = 1.f;
// The lower limits keep a cooldown stat of zero from firing a skill on every update.
constexpr float kLeastCooldown = 0.5f;
constexpr float kLeastShieldCooldown = 1.f;
/// After a projectile's template turned out to be of the wrong class.
constexpr float kRetrySeconds = 1.f;
constexpr double kPercent = 0.01;

}  // namespace

QS_COMPONENT(DomeSkills);

void DomeSkills::Bind(engine::Binder& binder) {
    // The mine markers may be absent, which SpawnMines checks for; the contact detector is used
    // without a check.
    binder.OptionalLink("mineRangeLeft", _mineRangeLeft);
    binder.OptionalLink("mineRangeRight", _mineRangeRight);
    binder.Link("contactTriggerDetector", _contactTriggerDetector);
    binder.Field("mineSurfaceOffset", _mineSurfaceOffset);
    // Remembers the height as built, so that SetUp adds its offset to this and not to an earlier
    // result. With 1 and an offset of 0.5, a second SetUp gives 1.5 again, not 2.
    binder.WhenBuilt([this] { _contactDetectorBaseLocalY = _contactTriggerDetector->GetNode()->LocalPosition().y; });
}

void DomeSkills::SetUp(Ref<Dome> dome) {
    _dome = dome;
    _hasMineSkill = Stat(eStat::DOME_MINE_DMG_PCT) > 0;
    _hasContactAtkSkill = Stat(eStat::DOME_CONTACT_ATK_DMG_PCT) > 0;

    // Must come before the reset below, which would lose the effect that StopRevive has to remove.
    StopRevive();
    _revive = {};
    _shieldNextFireSec = 0;
    _cooldowns.clear();
    for (const eStat skill : StatHelper::DomeSkinSkillKeys) {
        // An entry is made just for skills with a positive stat, and 0 means ready at once.
        if (Stat(skill) > 0) _cooldowns[skill] = 0;
    }

    _mineArcCenter = dome->DomeCenter();
    _mineArcRadius = dome->DomeRadius();
    if (_mineRangeLeft && _mineRangeRight) {
        // Taking the smaller and larger x lets the two markers stand in either order.
        _mineRangeMinX = std::min(_mineRangeLeft->Position().x, _mineRangeRight->Position().x);
        _mineRangeMaxX = std::max(_mineRangeLeft->Position().x, _mineRangeRight->Position().x);
    }

    const double cooldown = TTowerMissileExtensions::GetArg(TTowerMissile::GetByPrefabName(kContactMissile),
                                                            eStat::DOME_CONTACT_COOLDOWN, 0);
    _contactCooldown = std::max(static_cast<float>(cooldown), kLeastCooldown);
    _contactCooldownTimer = 0;
    Node& detector = *_contactTriggerDetector->GetNode();
    detector.SetLocalPosition(
        {detector.LocalPosition().x, _contactDetectorBaseLocalY + RowStat(eStat::DOME_CONTACT_TRIGGER_Y)});
}

float DomeSkills::Stat(eStat stat) const {
    // The dome's current value, unlike RowStat, which reads the row alone.
    return static_cast<float>(_dome->Item(stat));
}

/// Of the dome's row alone, whatever the player has added.
float DomeSkills::RowStat(eStat stat) const {
    const auto& stats = _dome->Receipt->specTower->towerStats;
    return stats.contains(stat) ? static_cast<float>(stats.at(stat).ValueMain) : 0.f;
}

bool DomeSkills::IsReady(eStat skill) const {
    // Has is asked first because at() throws for a skill without an entry.
    return Has(skill) && _dome->IsAlive() && _cooldowns.at(skill) <= 0;
}

bool DomeSkills::DetectIntruders() {
    // Fills _intruders, from which the pulse picks its target right after.
    _contactTriggerDetector->Detect(_intruders);
    return !_intruders.empty();
}

/// Returns the seconds until the next try.
template <class Missile, class Start>
float DomeSkills::Cast(std::string_view name, Vec2 position, float cooldown, Start start) {
    const Ref<Missile> missile = Acter::SpawnMissile<Missile>(name, position);
    // Nothing was spawned, so start is skipped and the next try comes after a short wait instead
    // of the full cooldown.
    if (!missile) return kRetrySeconds;
    start(*missile);
    return cooldown;
}

// Sciences

void DomeSkills::SpawnMines() {
    const int count = _hasMineSkill ? static_cast<int>(RowStat(eStat::DOME_MINE_COUNT)) : 0;
    if (count <= 0) return;
    if (!_mineRangeLeft || !_mineRangeRight) {
        framework::kiv::LogError("[Dome] 지뢰 등장 범위 마커(_mineRangeLeft/_mineRangeRight) 미설정 — 지뢰 스폰 생략");
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Spreads the mines evenly from end to end: three between -4 and 4 stand at -4, 0 and 4. A
        // single one goes in the middle, which also avoids dividing by zero.
        const float along = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        const float x = base::Lerp(_mineRangeMinX, _mineRangeMaxX, along);
        const Vec2 spot{x, RimHeight(_mineArcCenter, _mineArcRadius, x) + _mineSurfaceOffset};
        // The returned wait is ignored, so a mine that could not be spawned is not tried again.
        Cast<Missile_Dome_Mine>("Dome_Missile_1", spot, 0, [this](auto& mine) { mine.Init(_dome, {}); });
    }
}

void DomeSkills::UpdateContactField() {
    if (!_hasContactAtkSkill || !_dome->IsAlive()) return;
    if (_contactCooldownTimer > 0) {
        // The detector is read only once the timer has run out, not while it counts down.
        _contactCooldownTimer -= Time::DeltaTime();
    } else if (DetectIntruders()) {
        _contactCooldownTimer = Cast<Missile_Dome_Contact>(kContactMissile, Position(), _contactCooldown,
                                                           [this](auto& field) { field.Init(_dome, {}); });
    }
}

// Skin skills

void DomeSkills::UpdateSkinSkills() {
    if (_cooldowns.empty()) return;
    for (auto& [skill, seconds] : _cooldowns) {
        // A value may end slightly below zero, which IsReady accepts.
        if (seconds > 0) seconds -= Time::DeltaTime();
    }
    using enum eStat;
    TrySpawnBuffZone(DOME_SKILL_SMOKE, DOME_SKILL_SMOKE_COOLDOWN, DOME_SKILL_SMOKE_DURATION, "Dome_Missile_6");
    TrySpawnBuffZone(DOME_SKILL_ICE, DOME_SKILL_ICE_COOLDOWN, DOME_SKILL_ICE_DURATION, "Dome_Missile_5");
    UpdateSkinSkillRevive();
    UpdateSkinSkillPulse();
    UpdateSkinSkillShield();
}

void DomeSkills::TrySpawnBuffZone(eStat skillKey, eStat cooldownKey, eStat durationKey, std::string_view templateName) {
    if (!IsReady(skillKey) || !DetectIntruders()) return;
    // The cooldown starts with the cast, not when the zone ends, so it includes the zone's
    // duration.
    _cooldowns[skillKey] =
        Cast<Missile_Dome_BuffZone>(templateName, Position(), std::max(Stat(cooldownKey), kLeastCooldown),
                                    [&](auto& zone) { zone.InitSkill(_dome, Stat(skillKey), Stat(durationKey)); });
}

void DomeSkills::UpdateSkinSkillPulse() {
    if (!IsReady(eStat::DOME_SKILL_PULSE) || !DetectIntruders()) return;
    // The upper end is exclusive, and the check above guarantees at least one intruder, so the
    // index is valid.
    const int chosen = engine::Engine::Random().Range(0, static_cast<int>(_intruders.size()));
    const Vec2 toward = base::Normalized(_intruders[chosen]->Entity()->Position() - _mineArcCenter);
    // The pulse starts on the rim, facing the chosen enemy: with the centre at the origin and
    // radius 3, an enemy at (0, 10) gives (0, 3). A zero direction falls back to straight up.
    const Vec2 rim = _mineArcCenter + (toward == Vec2() ? base::kUp : toward) * _mineArcRadius;
    _cooldowns[eStat::DOME_SKILL_PULSE] = Cast<Missile_Dome_Pulse>(
        "Dome_Missile_7", rim, std::max(Stat(eStat::DOME_SKILL_PULSE_COOLDOWN), kLeastCooldown),
        [this](auto& pulse) { pulse.InitSkill(_dome, Stat(eStat::DOME_SKILL_PULSE)); });
}

void DomeSkills::TrySkinSkillTempest() {
    if (!IsReady(eStat::DOME_SKILL_TEMPEST)) return;
    // Rolled on each call while ready: a chance of 30 needs a roll below 30, and 0 does not fire.
    // A failed roll starts no cooldown.
    if (Stat(eStat::DOME_SKILL_TEMPEST_PROC_CHANCE) <= engine::Engine::Random().Range(0.f, 100.f)) return;
    _cooldowns[eStat::DOME_SKILL_TEMPEST] = Cast<Missile_Dome_Tempest>(
        "Dome_Missile_4", Position(), Stat(eStat::DOME_SKILL_TEMPEST_COOLDOWN),
        [this](auto& tempest) { tempest.InitSkill(_dome, Stat(eStat::DOME_SKILL_TEMPEST)); });
}

void DomeSkills::UpdateSkinSkillShield() {
    // The shield's entry in _cooldowns stays at 0, so this tests just that the dome has the skill
    // and is alive. The timing is done below.
    if (!IsReady(eStat::DOME_SKILL_SHIELD)) return;
    const Ref<InGameUIManager> hud = InGameUIManager::Inst();
    if (!hud || !hud->UIInGameTop() || hud->UIInGameTop()->GameTime() < _shieldNextFireSec) return;

    if (const Ref<HPSliderView> bar = DomeHealthBar()) {
        // The size is a percentage of maximum health: 20 percent of 500 gives a shield of 100.
        bar->SetShield(SMART_SHIELD_KEY,
                       static_cast<float>(_dome->MaxHealth() * _dome->Item(eStat::DOME_SKILL_SHIELD) * kPercent));
    }
    // The first shield appears without effect or sound.
    const bool isFirstShield = _shieldNextFireSec == 0;
    if (!isFirstShield) {
        FxManager::SpawnAuto(eFx::FX_Dome_SmartShield, Position());
        SoundManager::PlaySFX("SFX_Dome_Init");
    }
    // Added to the planned time and not to the current one, so delays do not pile up: with a
    // cooldown of 10, a shield placed at 10.3 is still followed by one at 20.
    _shieldNextFireSec += std::max(Stat(eStat::DOME_SKILL_SHIELD_COOLDOWN), kLeastShieldCooldown);
}

// The revive: every so much damage taken starts a few seconds of healing.

void DomeSkills::AccumulateReviveDamage(double damage) {
    if (!Has(eStat::DOME_SKILL_REVIVE) || _revive.usedCount >= _dome->StatCount(eStat::DOME_SKILL_REVIVE_MAX_COUNT))
        return;
    const double threshold = _dome->MaxHealth() * _dome->Item(eStat::DOME_SKILL_REVIVE_HP_THRESHOLD) * kPercent;
    // A threshold of zero would otherwise start healing on every hit.
    if (threshold <= 0) return;
    _revive.damageAccum += damage;
    // With 1000 maximum health and 30 percent the threshold is 300, so hits of 200 and 150 start
    // the healing. The 50 left over are discarded below.
    if (_revive.damageAccum < threshold) return;

    const float seconds = Stat(eStat::DOME_SKILL_REVIVE_DURATION);
    // Read before StopRevive sets it to zero. A revive that starts with 2 seconds still to heal
    // and a duration of 5 then lasts 7, and unused ticks are kept too.
    const float stillToHeal = std::max(_revive.healRemainSec, 0.f);
    StopRevive();
    _revive.damageAccum = 0;
    _revive.usedCount += 1;
    _revive.healRemainSec = stillToHeal + seconds;
    _revive.healTicksLeft += base::FloorToInt(seconds);
    _revive.healTickTimer = 0;
    _revive.fx = FxManager::Spawn(eFx::FX_Dome_Heal, Position(), _revive.healRemainSec);
    // The serial tells this spawn apart from a later one of the same node, which StopRevive checks
    // before removing it.
    _revive.fxSerial = _revive.fx ? _revive.fx->SpawnSerial() : 0;
    SoundManager::PlaySFX("SFX_Dome_Heal");
    // The first tick comes at once, so 5 seconds heal at 0, 1, 2, 3 and 4.
    ConsumeReviveHealTick();
}

void DomeSkills::UpdateSkinSkillRevive() {
    if (_revive.healRemainSec <= 0 || !_dome->IsAlive()) return;
    _revive.healRemainSec -= Time::DeltaTime();
    if (_revive.healTicksLeft < 1) return;

    _revive.healTickTimer += Time::DeltaTime();
    // Catches up after a long frame: with 2.3 seconds on the timer, two ticks are paid and 0.3
    // stays for later.
    while (_revive.healTickTimer >= REVIVE_HEAL_TICK_INTERVAL && _revive.healTicksLeft > 0) {
        _revive.healTickTimer -= REVIVE_HEAL_TICK_INTERVAL;
        ConsumeReviveHealTick();
    }
}

void DomeSkills::ConsumeReviveHealTick() {
    _revive.healTicksLeft -= 1;
    _dome->Heal(_dome->MaxHealth() * _dome->Item(eStat::DOME_SKILL_REVIVE) * kPercent);
}

void DomeSkills::StopRevive() {
    // Takes the effect out of _revive, so a second call finds nothing to remove. An effect that
    // has already gone, or whose node was spawned anew, is left alone.
    const Ref<Node> fx = std::exchange(_revive.fx, {});
    if (fx && fx->IsSpawned() && fx->SpawnSerial() == _revive.fxSerial) FxManager::Despawn(fx);
    _revive.healRemainSec = 0;
}

}  // namespace game
