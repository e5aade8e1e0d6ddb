#pragma once

#include <span>
#include <vector>

#include "engine/async/routine.h"
#include "game/prelude.h"

namespace game {

class Enemy;
struct TShieldDungeonBuff;

/// The advantages that the shield dungeon gives one enemy: better stats, guards that block whole hits, reactions to
/// being hit, and gifts to its neighbours when it dies. In every other mode it is empty and does nothing.
class EnemyShieldDungeonBuff {
public:
    using Rows = std::span<const TShieldDungeonBuff* const>;

    explicit EnemyShieldDungeonBuff(Enemy& host) : _host(host) {}

    /// The same rows a second time change nothing. Fragments have their parent's health, and skip the bonus to it.
    void Apply(Rows buffs, bool applyHpDirect);
    void Clear();

    /// In percent.
    float PoisonDurationResist() const { return _state.poisonDurationResist; }
    float ParalyzeDurationResist() const { return _state.paralyzeDurationResist; }
    float SlowResist() const { return _state.slowResist; }

    // The steps of a hit, in order.
    bool TryConsumeGuard();
    void ApplyDamageReduceStack();
    void TryGainGuardOnHit();
    void OnDamageTaken();
    void OnHostDeath();

    void AddGuard(int count);
    /// Replaces an earlier grant.
    void GrantDungeonStealth(float duration);

private:
    struct State {
        std::vector<const TShieldDungeonBuff*> appliedBuffs;
        float poisonDurationResist = 0;
        float paralyzeDurationResist = 0;
        float slowResist = 0;
        int guardCount = 0;
        int dmgReduceStack = 0;
        double dmgReduceLastHitTime = 0;
        const TShieldDungeonBuff* guardOnHit = nullptr;
        const TShieldDungeonBuff* dmgReduce = nullptr;
        const TShieldDungeonBuff* healOnHit = nullptr;
        /// These two are dropped once they have triggered.
        const TShieldDungeonBuff* lowHpHeal = nullptr;
        const TShieldDungeonBuff* lowHpSpeed = nullptr;
    };

    void ApplyRow(const TShieldDungeonBuff& row, bool applyHpDirect);
    /// Tells the host whether the steps of a hit have anything to do.
    void TellHost();
    bool IsHealthBelow(double percent) const;
    void ReceiveGift(const TShieldDungeonBuff& row);
    engine::Routine LowHpHealTick(double healPerTick, int ticks);
    engine::Routine StealthTick(float duration);
    engine::Routine SpeedBurstTick(double duration, double pct);

    Enemy& _host;
    State _state;
    engine::RoutineHandle _lowHpHealTick;
    engine::RoutineHandle _stealthTick;
    engine::RoutineHandle _speedBurstTick;
};

}  // namespace game
