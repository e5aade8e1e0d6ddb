// What buffs and lasting effects do to an enemy: stat modifiers, stealth, slows and damage over time.

#include <algorithm>
#include <cmath>

#include "engine/async/wait.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/acter.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/buffs/enemy_shield_dungeon_buff.h"
#include "game/enemies/enemy_internals.h"
#include "game/enemies/enemy_stealth_module.h"

namespace game {
namespace {

constexpr std::string_view SLOW_MAX_KEY = "MaxSlow";
constexpr std::string_view kGimmickKey = "gimmick";
constexpr float kDisruptTickSeconds = 1.f;

}  // namespace

const Stat* Enemy::FindBuffStat(eStat statType) const {
    // Asked in every frame of every enemy, and most never have one.
    if (!_hasBuffStats) return nullptr;
    // A plain scan suffices, as the list holds one Stat for each type ever added since the last
    // ClearStatuses.
    for (const auto& [type, stat] : _statuses->buffStats) {
        if (type == statType) return &stat;
    }
    return nullptr;
}

double Enemy::BuffRate(eStat statType) const {
    const Stat* stat = FindBuffStat(statType);
    return stat ? stat->ValueRate() : 0;
}

// Makes the Stat on first use and raises _hasBuffStats with it, since FindBuffStat answers null
// without looking while the flag is down. Nothing here takes off an earlier modifier under the
// same key, so a caller that means to replace one removes it first, as RecomputeMaxSlow does.
void Enemy::AddBuffStat(eStat statType, double value, std::string_view key) {
    if (!FindBuffStat(statType)) {
        _statuses->buffStats.emplace_back(statType, Stat(statType));
        _hasBuffStats = true;
    }
    for (auto& [type, stat] : _statuses->buffStats) {
        if (type == statType) stat.AddModifier({key, value, 0, eStatLayer::BUFF});
    }
}

// Takes off the modifiers but leaves the Stat in the list, so _hasBuffStats stays up until
// ClearStatuses. A type that was never added is passed over.
void Enemy::RemoveBuffStat(eStat statType, std::string_view key) {
    for (auto& [type, stat] : _statuses->buffStats) {
        if (type == statType) stat.RemoveAllModifiersFromSource(key);
    }
}

void Enemy::AddBuffStat(eStat statType, double value, eBuff type) {
    AddBuffStat(statType, value, base::EnumName(type));
}

void Enemy::RemoveBuffStat(eStat statType, eBuff type) {
    RemoveBuffStat(statType, base::EnumName(type));
}

// Pairs the lists by index and ignores the tail of the longer one: three types with two values
// apply two.
void Enemy::ApplyGimmickStats(std::span<const eStat> statTypes, std::span<const float> statValues) {
    for (size_t i = 0; i < std::min(statTypes.size(), statValues.size()); ++i) {
        if (statTypes[i] == eStat{}) continue;
        // Removing first makes a repeated call replace the old value instead of stacking on it. It
        // also means that a type listed twice keeps only its last value.
        RemoveBuffStat(statTypes[i], kGimmickKey);
        AddBuffStat(statTypes[i], statValues[i], kGimmickKey);
    }
}

void Enemy::ClearStatuses() {
    StopDisruptTick();
    // Stopped while the handles are still at hand; once the map is cleared, nothing here could
    // reach these routines.
    for (const auto& [key, dot] : _statuses->maxHpDots) dot.Stop();
    _statuses->maxHpDots.clear();
    _statuses->slowSources.clear();
    _statuses->buffStats.clear();
    _hasBuffStats = false;
}

int Enemy::DeBuffStackCount() const {
    return _buffModule->DebuffCount();
}

void Enemy::ApplyStealthBuff(bool on) {
    if (on) {
        _stealthModule.AddBuffStealth();
    } else {
        _stealthModule.RemoveBuffStealth();
    }
}

void Enemy::ApplySlow(float pctAbs, std::string_view key) {
    const float resist = std::max(0.f, _shieldDungeonBuff->SlowResist());
    // Slow and resistance are both percentages: a slow of 30 against a resistance of 20 is stored
    // as 24, and a resistance of 100 or more leaves 0. A source that applies again overwrites its
    // own entry, even with a weaker slow.
    _statuses->slowSources[std::string(key)] = pctAbs > 0 ? std::max(0.f, pctAbs * (1 - resist * 0.01f)) : 0.f;
    RecomputeMaxSlow();
}

void Enemy::RemoveSlow(std::string_view key) {
    if (_statuses->slowSources.erase(std::string(key))) RecomputeMaxSlow();
}

bool Enemy::IsSlowed() const {
    // An entry may hold 0 after full resistance, so a map that is not empty does not yet mean
    // slowed.
    return std::ranges::any_of(_statuses->slowSources, [](const auto& source) { return source.second > 0; });
}

// Slows do not add up: sources of 20 and 35 give a single modifier of -35. The old one goes first,
// so that a weaker maximum, or none, can take its place.
void Enemy::RecomputeMaxSlow() {
    float strongest = 0;
    for (const auto& [key, slow] : _statuses->slowSources) strongest = std::max(strongest, slow);
    RemoveBuffStat(eStat::SPEED_RATE, SLOW_MAX_KEY);
    if (strongest > 0) AddBuffStat(eStat::SPEED_RATE, -strongest, SLOW_MAX_KEY);
}

void Enemy::ApplyMaxHpDot(eStat key, double totalRate, float durationSec, float tickInterval) {
    if (durationSec <= 0 || totalRate <= 0 || IsDead()) return;
    const float exactTicks = durationSec / tickInterval;
    // A duration of 3 with an interval of 0.5 gives 6 ticks. A very short duration still gets one
    // tick, and so does an interval of 0, whose quotient is infinite.
    const int ticks = std::isfinite(exactTicks) ? std::max(1, base::RoundToInt(exactTicks)) : 1;
    // One routine for each key: a new one cuts off the old, whose remaining ticks are lost.
    _statuses->maxHpDots[key].Stop();
    _statuses->maxHpDots[key] = StartRoutine(MaxHpDotRoutine(totalRate, ticks, tickInterval));
}

engine::Routine Enemy::MaxHpDotRoutine(double totalRate, int ticks, float tickInterval) {
    // The total is split evenly and fixed at the start: a rate of 0.12 on 1000 health over 6 ticks
    // makes 20 a tick.
    Damage damage({}, {}, _maxHealth * totalRate / ticks);
    for (int tick = 0; tick < ticks && !IsDead(); ++tick) {
        co_await engine::Delay(tickInterval);
        Hit(damage, Position());
    }
}

void Enemy::StartDisruptTick(double perStackRate) {
    // Set even while the routine runs, which reads it afresh at each tick; a second loop would
    // deal the damage twice.
    _disruptPerStackRate = perStackRate;
    if (!_disruptTick.IsRunning()) _disruptTick = StartRoutine(DisruptTickRoutine());
}

engine::Routine Enemy::DisruptTickRoutine() {
    while (!IsDead()) {
        co_await engine::Delay(kDisruptTickSeconds);
        const int stacks = _buffModule->BuffStackCount(eBuff::DISRUPT);
        // Stacks are counted after each wait. Once none are left the loop ends, and it takes
        // another StartDisruptTick to resume.
        if (stacks < 1) break;

        const Ref<Acter> tower = InGameManager::Inst()->BattleMode()->FindTower(eTowerType::TOWER5);
        // Without the tower this tick deals nothing, but the loop lives on in case one is found
        // later.
        if (!tower) continue;
        double rate = _disruptPerStackRate * stacks;
        if (tower->StatContains(eStat::T_1006_DISRUPT_DMG_PCT)) {
            // With 0.1 a stack, 3 stacks and a tower bonus of 0.5, the rate is 0.3 * 1.5 = 0.45.
            rate *= 1 + tower->GetStatRate(eStat::T_1006_DISRUPT_DMG_PCT);
        }
        if (rate > 0) Hit(Damage(tower, {}, rate), Position());
    }
}

}  // namespace game
