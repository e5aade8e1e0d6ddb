#pragma once

#include <memory>

#include "engine/async/routine.h"
#include "engine/scene/pool.h"
#include "game/enemies/buffs/buff_data.h"

namespace game {

class BuffFxBase;
class Enemy;
class EnemyModuleBuff;
enum class eBuff;

/// One live buff on one enemy: it applies its kind's effect, counts its time down and undoes the effect.
///
/// Its routines share the ownership of it, since a tick may kill the host, which drops the buff in mid-tick.
class EnemyBuff : public std::enable_shared_from_this<EnemyBuff> {
public:
    static bool IsDebuff(eBuff type);

    EnemyBuff(const BuffData& data, EnemyModuleBuff& buffModule);

    const BuffData& Data() const { return _data; }
    eBuff Type() const;

    /// The registry lists it before it starts, and drops it before it is cleared.
    void Start();
    void Clear();
    void ResetLeftTime();

private:
    using Self = std::shared_ptr<EnemyBuff>;

    void DoBuff();
    void EndBuff();
    void BuffDisrupt();
    void BuffDisruptEnd();
    std::string SlowKey() const;
    float GetShieldDungeonDurationResist() const;

    engine::Routine ProcessTimer(Self self);
    engine::Routine TickDmg(Self self);
    engine::Routine TickSpawnIceBoom(Self self);

    BuffData _data;
    EnemyModuleBuff& _buffModule;
    Enemy& _host;
    double _leftTime = 0;
    engine::RoutineHandle _timer;
    engine::RoutineHandle _ticks;
    engine::SpawnRef<BuffFxBase> _fx;
};

}  // namespace game
