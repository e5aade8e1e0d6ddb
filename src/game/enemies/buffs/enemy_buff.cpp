/*
 * Runs one buff on one enemy from Start to Clear. Start launches the timer, shows a mark if the
 * kind has one, adds the modifiers listed in kStatEffects and lets DoBuff handle what a plain
 * modifier cannot express. When the time is up, ProcessTimer asks the owning module to unregister
 * the buff. Clear stops the routines and undoes the rest by the same kind, so whatever Start or
 * DoBuff puts on the host needs its counterpart in Clear or EndBuff.
 */
#include "game/enemies/buffs/enemy_buff.h"

#include <algorithm>
#include <cmath>

#include "engine/async/wait.h"
#include "game/battle/damage.h"
#include "game/battle/stats/stat_id.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/buffs/buff_fx_base.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/buffs/enemy_shield_dungeon_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/projectiles/towers/shared_missiles.h"

namespace game {
namespace {

/// A buff outlives its time by this many frames.
constexpr int kClosingFrames = 3;

/// A modifier that a kind of buff holds while it runs. Its value is the row's arg1.
struct StatEffect {
    eBuff kind;
    eStat stat;
    // Multiplies the value by the giver's argValue as well.
    bool scalesWithStrength = false;
    int sign = 1;
};

// A kind may have several rows, and both Start and Clear walk them all: ICE_SLOW changes two
// stats.
constexpr StatEffect kStatEffects[] = {
    {eBuff::DISRUPT, eStat::ATK_RATE},
    {eBuff::VULNERABLE, eStat::HIT_ATK_RATE},
    {eBuff::SMOKE_VULNERABLE, eStat::HIT_ATK_RATE, true},
    {eBuff::SPEED_UP, eStat::SPEED_RATE},
    {eBuff::SHORT_SPEED_UP, eStat::SPEED_RATE},
    {eBuff::PHYSICAL_PENETRATION, eStat::PHYSICS_DEF_RATE},
    {eBuff::EVASION, eStat::EVASION_RATE},
    {eBuff::ICE_SLOW, eStat::SPEED_RATE, true, -1},
    {eBuff::ICE_SLOW, eStat::ATK_DELAY, true, -1},
};

std::optional<eFx> MarkOf(eBuff kind) {
    switch (kind) {
        case eBuff::BURN:
        case eBuff::SHORT_BURN: return eFx::FX_Poisoned;
        case eBuff::VULNERABLE:
        case eBuff::SMOKE_VULNERABLE: return eFx::FX_Weakened;
        case eBuff::FRIEZE: return eFx::FX_Freeze;
        case eBuff::PHYSICAL_PENETRATION: return eFx::FX_101231_ShurikenArmorBreak;
        case eBuff::INJURED: return eFx::FX_DomeNano_Debuff;
        default: return std::nullopt;
    }
}

}  // namespace

// Everything but the two speed-ups counts as a debuff, EVASION and STEALTH included, so a new
// helpful kind must be added here.
bool EnemyBuff::IsDebuff(eBuff type) {
    return type != eBuff::SPEED_UP && type != eBuff::SHORT_SPEED_UP;
}

EnemyBuff::EnemyBuff(const BuffData& data, EnemyModuleBuff& buffModule)
    : _data(data), _buffModule(buffModule), _host(buffModule.Host()) {}

eBuff EnemyBuff::Type() const {
    return _data.spec->type;
}

void EnemyBuff::Start() {
    // The routine holds a shared pointer to the buff, which keeps it alive while the routine is
    // suspended.
    _timer = _host.StartRoutine(ProcessTimer(shared_from_this()));
    if (const std::optional<eFx> mark = MarkOf(Type())) _fx = BuffFxBase::SpawnOn(_host, *mark);
    for (const StatEffect& effect : kStatEffects) {
        if (effect.kind != Type()) continue;
        const double strength = effect.scalesWithStrength ? _data.argValue : 1;
        // ICE_SLOW with an arg1 of 20 and a strength of 1.5 adds -30 to each of its stats.
        _host.AddBuffStat(effect.stat, effect.sign * _data.Value(1) * strength, Type());
    }
    DoBuff();
}

void EnemyBuff::Clear() {
    _timer.Stop();
    _ticks.Stop();
    if (_fx) _fx->PlayEnd();
    for (const StatEffect& effect : kStatEffects) {
        if (effect.kind == Type()) _host.RemoveBuffStat(effect.stat, Type());
    }
    EndBuff();
}

// Kinds without a case here work through their modifiers or mark alone, or are read elsewhere by
// type.
void EnemyBuff::DoBuff() {
    switch (Type()) {
        case eBuff::BURN:
        case eBuff::SHORT_BURN: _ticks = _host.StartRoutine(TickDmg(shared_from_this())); break;
        case eBuff::SPAWN_ICE_BOOM: _ticks = _host.StartRoutine(TickSpawnIceBoom(shared_from_this())); break;
        case eBuff::SLOWSTACK:
        case eBuff::SLOW:
        // The sign in the row does not matter: -30 and 30 slow alike.
        case eBuff::SHORT_SLOW: _host.ApplySlow(static_cast<float>(std::abs(_data.Value(1))), SlowKey()); break;
        case eBuff::DISRUPT: BuffDisrupt(); break;
        case eBuff::FRIEZE: _host.SetState(Enemy::eEnemyState::FRIEZE); break;
        case eBuff::STEALTH: _host.ApplyStealthBuff(true); break;
        default: break;
    }
}

void EnemyBuff::EndBuff() {
    switch (Type()) {
        case eBuff::SLOWSTACK:
        case eBuff::SLOW:
        case eBuff::SHORT_SLOW: _host.RemoveSlow(SlowKey()); break;
        case eBuff::DISRUPT: BuffDisruptEnd(); break;
        case eBuff::FRIEZE: _host.SetState(Enemy::eEnemyState::NONE); break;
        case eBuff::STEALTH: _host.ApplyStealthBuff(false); break;
        default: break;
    }
}

// The count must already include this buff, since 1 means the first stack. Only that one starts
// the tick, so its arg2 sets the rate and later stacks just update the display.
void EnemyBuff::BuffDisrupt() {
    const int stacks = _buffModule.BuffStackCount(eBuff::DISRUPT);
    if (stacks == 1 && _data.ValueRate(2) != 0) _host.StartDisruptTick(_data.ValueRate(2));
    _buffModule.ShowDisruptStacks(stacks);
}

// Here the count must already leave this buff out, or the last stack would never reach 0 and stop
// the tick.
void EnemyBuff::BuffDisruptEnd() {
    const int stacks = _buffModule.BuffStackCount(eBuff::DISRUPT);
    if (stacks == 0) _host.StopDisruptTick();
    _buffModule.ShowDisruptStacks(stacks);
}

// One key for each kind, such as "Buff_SLOW", so that RemoveSlow finds what ApplySlow stored.
std::string EnemyBuff::SlowKey() const {
    return "Buff_" + base::EnumName(Type());
}

float EnemyBuff::GetShieldDungeonDurationResist() const {
    switch (Type()) {
        case eBuff::BURN:
        case eBuff::SHORT_BURN: return _host.ShieldDungeonBuff().PoisonDurationResist();
        case eBuff::PARALYZE:
        case eBuff::FRIEZE: return _host.ShieldDungeonBuff().ParalyzeDurationResist();
        default: return 0;
    }
}

void EnemyBuff::ResetLeftTime() {
    // A negative resistance counts as 0 and cannot lengthen the buff. A retention of 10, strength
    // 1, multiplier 1.2 and resistance of 25 leave 9 seconds.
    const double resisted = std::max(0.f, GetShieldDungeonDurationResist()) * 0.01;
    _leftTime = _data.spec->retention * _data.argValue * _data.durationMult * (1 - resisted);
}

engine::Routine EnemyBuff::ProcessTimer(Self) {
    ResetLeftTime();
    // Hundreds of buffs run at once in a crowded battle: the scheduler counts down the rest of the time without waking
    // this routine in every frame.
    if (_leftTime > 0) {
        // The current frame is charged at once, before the countdown takes over.
        _leftTime -= Time::DeltaTime();
        co_await engine::CountDown(_leftTime);
    }
    co_await engine::DelayFrames(kClosingFrames);
    // Waits until the frame's late updates are over, so the buff is still in force for everything
    // that runs before then.
    co_await engine::Yield(engine::Phase::AfterLateUpdate);
    _buffModule.UnRegisterBuff(*this);
}

// Waits before each hit, so the first lands arg2 seconds after the start. An arg1 of 50 with
// strength 2 gives a damage rate of 1.
engine::Routine EnemyBuff::TickDmg(Self) {
    Damage damage(_data.acter, {}, _data.ValueRate(1) * _data.argValue);
    while (!_host.IsDead()) {
        co_await engine::Delay(_data.Value(2));
        _host.Hit(damage, _host.Position());
    }
}

// Unlike TickDmg, it acts first and waits afterwards, so a missile appears at once. The interval
// is arg1 seconds, or 1 when that is not positive, which keeps the loop from running without a
// pause.
engine::Routine EnemyBuff::TickSpawnIceBoom(Self) {
    const double interval = _data.Value(1) > 0 ? _data.Value(1) : 1;
    while (!_host.IsDead()) {
        Battlefield::SpawnProjectile("Tower7_Missile_3", _host.Position())
            ->GetComponent<Missile_Tower7_3>()
            ->InitForBuff(_data.acter);
        co_await engine::Delay(interval);
    }
}

}  // namespace game
