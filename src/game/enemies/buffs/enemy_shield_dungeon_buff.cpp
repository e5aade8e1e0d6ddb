/*
 * Applies the rows of the shield dungeon to an enemy and carries out their effects. Apply clears
 * the old state and sorts the new rows into plain stats, resistances, guards and row pointers that
 * wait for a hit. The hit steps read those pointers, and OnHostDeath goes back to the full list
 * for gifts to neighbours. Timed effects run as routines on the host, with handles kept here so
 * that Clear can stop them. The rows are held by pointer and must outlive their use here.
 */
#include "game/enemies/buffs/enemy_shield_dungeon_buff.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/engine.h"
#include "game/battle/stats/stat_id.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/stage_rows.h"

namespace game {
namespace {

using enum eShieldDungeonBuff;

// Several effects touch the same stat, such as the three on SPEED_RATE. Separate keys let one be
// taken off without the others.
constexpr std::string_view STAT_KEY = "shield_dungeon_buff";
constexpr std::string_view DMG_REDUCE_KEY = "shield_dungeon_dmgreduce";
constexpr std::string_view SPEED_BURST_KEY = "shield_dungeon_speedburst";
constexpr std::string_view LOWHP_SPEED_KEY = "shield_dungeon_lowhpspeed";

/// A kind of row that only adds its arg1 to a stat.
struct StatRow {
    eShieldDungeonBuff type;
    eStat stat;
    int sign = 1;
};

// The sign turns a reduction into a negative bonus: DAMAGE_TAKEN_DOWN with an arg1 of 15 adds -15
// to HIT_ATK_RATE.
constexpr StatRow kStatRows[] = {
    {ATTACK_RATE_UP, eStat::ATK_RATE},           {DAMAGE_TAKEN_DOWN, eStat::HIT_ATK_RATE, -1},
    {PHYSICS_DEF_RATE, eStat::PHYSICS_DEF_RATE}, {POISON_DEF_RATE, eStat::POISON_DEF_RATE},
    {MECH_DEF_RATE, eStat::MECH_DEF_RATE},       {ENERGY_DEF_RATE, eStat::ENERGY_DEF_RATE},
    {ICE_DEF_RATE, eStat::ICE_DEF_RATE},         {MOVE_SPEED_UP, eStat::SPEED_RATE},
    {EVASION_UP, eStat::EVASION_RATE},
};

/// The rows that are a matter of chance keep it in arg1, in percent.
bool Rolls(const TShieldDungeonBuff* row) {
    // An arg1 of 30 succeeds when the draw is below 0.3. A null row fails, so callers may pass a
    // row that was not given.
    return row && row->arg1 > engine::Engine::Random().Value() * 100.0;
}

}  // namespace

void EnemyShieldDungeonBuff::Apply(Rows buffs, bool applyHpDirect) {
    // Compares the row pointers and their order, not their contents.
    if (std::ranges::equal(buffs, _state.appliedBuffs)) return;
    // Has to come before the assignment, because it resets the whole state, the list of rows
    // included.
    Clear();
    _state.appliedBuffs.assign(buffs.begin(), buffs.end());
    for (const TShieldDungeonBuff* row : buffs) ApplyRow(*row, applyHpDirect);
    TellHost();
}

void EnemyShieldDungeonBuff::TellHost() {
    // Resistances and death gifts are left out, as they play no part in the steps of a hit. The
    // flag may outlast a spent guard; each step tests its own state anyway.
    _host._shieldDungeonActs = _state.guardCount > 0 || _state.guardOnHit || _state.dmgReduce || _state.healOnHit ||
                               _state.lowHpHeal || _state.lowHpSpeed;
}

void EnemyShieldDungeonBuff::ApplyRow(const TShieldDungeonBuff& row, bool applyHpDirect) {
    for (const StatRow& statRow : kStatRows) {
        if (statRow.type == row.type) return _host.AddBuffStat(statRow.stat, statRow.sign * row.arg1, STAT_KEY);
    }
    switch (row.type) {
        case MAX_HP_UP:
            if (applyHpDirect) _host.MultiplyMaxHealth(1 + row.arg1 * 0.01);
            break;
        case POISON_DURATION_DOWN: _state.poisonDurationResist = static_cast<float>(row.arg1); break;
        case PARALYZE_DURATION_DOWN: _state.paralyzeDurationResist = static_cast<float>(row.arg1); break;
        case SLOW_RESIST: _state.slowResist = static_cast<float>(row.arg1); break;
        case GUARD: _state.guardCount = base::SaturateCast<int>(row.arg1); break;
        case GUARD_ON_HIT: _state.guardOnHit = &row; break;
        case DAMAGE_REDUCE_STACK: _state.dmgReduce = &row; break;
        case LOW_HP_HEAL: _state.lowHpHeal = &row; break;
        case HEAL_ON_HIT: _state.healOnHit = &row; break;
        case LOW_HP_SPEED_UP: _state.lowHpSpeed = &row; break;
        case SPAWN_SPEED_BURST:
            if (row.arg1 > 0) _speedBurstTick = _host.StartRoutine(SpeedBurstTick(row.arg1, row.arg2));
            break;
        // The death gifts end up here. They need no set-up, since OnHostDeath finds them in
        // appliedBuffs.
        default: break;
    }
}

void EnemyShieldDungeonBuff::Clear() {
    for (const StatRow& statRow : kStatRows) _host.RemoveBuffStat(statRow.stat, STAT_KEY);
    _host.RemoveBuffStat(eStat::HIT_ATK_RATE, DMG_REDUCE_KEY);
    // A stopped burst does not reach its own removal of this stat, so it is taken off here.
    _host.RemoveBuffStat(eStat::SPEED_RATE, SPEED_BURST_KEY);
    _host.RemoveBuffStat(eStat::SPEED_RATE, LOWHP_SPEED_KEY);
    _lowHpHealTick.Stop();
    _stealthTick.Stop();
    _speedBurstTick.Stop();
    _state = {};
    TellHost();
}

engine::Routine EnemyShieldDungeonBuff::SpeedBurstTick(double duration, double pct) {
    _host.AddBuffStat(eStat::SPEED_RATE, pct, SPEED_BURST_KEY);
    co_await engine::Delay(duration);
    _host.RemoveBuffStat(eStat::SPEED_RATE, SPEED_BURST_KEY);
}

bool EnemyShieldDungeonBuff::TryConsumeGuard() {
    if (_state.guardCount <= 0) return false;
    --_state.guardCount;
    return true;
}

void EnemyShieldDungeonBuff::AddGuard(int count) {
    if (count <= 0) return;
    _state.guardCount += count;
    // A neighbour's gift can bring guards to an enemy without rows of its own, whose flag is still
    // down.
    TellHost();
}

void EnemyShieldDungeonBuff::TryGainGuardOnHit() {
    if (Rolls(_state.guardOnHit)) AddGuard(1);
}

// With arg1 5, arg2 2 and nest_count 3, hits at times 10, 11, 12 and 13 give 1, 2, 3 and 3 stacks,
// so -5, -10, -15 and -15. A hit at 16 comes 3 after the last and starts again at 1. A gap of
// exactly arg2 still stacks.
void EnemyShieldDungeonBuff::ApplyDamageReduceStack() {
    const TShieldDungeonBuff* row = _state.dmgReduce;
    if (!row || row->arg1 <= 0 || row->nest_count <= 0) return;

    const double sinceLastHit = Time::Now() - std::exchange(_state.dmgReduceLastHitTime, Time::Now());
    _state.dmgReduceStack = sinceLastHit > row->arg2 ? 1 : std::min(_state.dmgReduceStack + 1, row->nest_count);
    _host.RemoveBuffStat(eStat::HIT_ATK_RATE, DMG_REDUCE_KEY);
    _host.AddBuffStat(eStat::HIT_ATK_RATE, -row->arg1 * _state.dmgReduceStack, DMG_REDUCE_KEY);
}

bool EnemyShieldDungeonBuff::IsHealthBelow(double percent) const {
    return _host.Health() < _host.MaxHealth() * percent * 0.01;
}

void EnemyShieldDungeonBuff::OnDamageTaken() {
    // Heals before the two threshold checks, which therefore see the health after it.
    if (Rolls(_state.healOnHit)) _host.Heal(_host.MaxHealth() * _state.healOnHit->arg2 * 0.01);

    if (_state.lowHpHeal && IsHealthBelow(_state.lowHpHeal->arg1)) {
        // Taking the row out of the state makes this a single trigger. With 1000 maximum health,
        // an arg2 of 5 and an arg3 of 4, it heals 50 on each of four ticks; later changes of the
        // maximum do not alter that.
        const TShieldDungeonBuff& row = *std::exchange(_state.lowHpHeal, nullptr);
        _lowHpHealTick =
            _host.StartRoutine(LowHpHealTick(_host.MaxHealth() * row.arg2 * 0.01, base::RoundToInt(row.arg3)));
    }
    if (_state.lowHpSpeed && IsHealthBelow(_state.lowHpSpeed->arg1)) {
        // No routine ends this bonus; it lasts until Clear.
        _host.AddBuffStat(eStat::SPEED_RATE, std::exchange(_state.lowHpSpeed, nullptr)->arg2, LOWHP_SPEED_KEY);
    }
}

engine::Routine EnemyShieldDungeonBuff::LowHpHealTick(double healPerTick, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        co_await engine::Delay(1);
        _host.Heal(healPerTick);
    }
}

void EnemyShieldDungeonBuff::OnHostDeath() {
    for (const TShieldDungeonBuff* row : _state.appliedBuffs) {
        const bool isGift =
            row->type == DEATH_AREA_HEAL || row->type == DEATH_AREA_GUARD || row->type == DEATH_AREA_STEALTH;
        // One roll settles the row for all neighbours together. arg1 is the chance, arg2 the
        // radius and arg3 the strength of the gift.
        if (!isGift || !Rolls(row)) continue;
        // The host is dead by now, so the search passes it over.
        for (const Ref<Enemy>& neighbour :
             Battlefield::EnemiesWithin(_host.ColliderCenter(), static_cast<float>(row->arg2))) {
            neighbour->ShieldDungeonBuff().ReceiveGift(*row);
        }
    }
}

void EnemyShieldDungeonBuff::ReceiveGift(const TShieldDungeonBuff& row) {
    switch (row.type) {
        case DEATH_AREA_HEAL: _host.Heal(_host.MaxHealth() * row.arg3 * 0.01); break;
        case DEATH_AREA_GUARD: AddGuard(base::SaturateCast<int>(row.arg3)); break;
        // Stands for DEATH_AREA_STEALTH, the one other type that OnHostDeath lets through.
        default: GrantDungeonStealth(static_cast<float>(row.arg3)); break;
    }
}

void EnemyShieldDungeonBuff::GrantDungeonStealth(float duration) {
    if (duration <= 0) return;
    // Stealth is switched on just for the first of overlapping grants. Stopping the earlier
    // routine cancels its switch-off, so the latest grant alone decides when stealth ends.
    if (!_stealthTick.IsRunning()) _host.ApplyStealthBuff(true);
    _stealthTick.Stop();
    _stealthTick = _host.StartRoutine(StealthTick(duration));
}

engine::Routine EnemyShieldDungeonBuff::StealthTick(float duration) {
    co_await engine::Delay(duration);
    _host.ApplyStealthBuff(false);
}

}  // namespace game
