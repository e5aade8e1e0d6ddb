#pragma once

#include <memory>
#include <vector>

#include "engine/scene/pool.h"
#include "game/enemies/buffs/buff_data.h"

namespace game {

class BuffFxBase;
class Enemy;
class EnemyBuff;
enum class eBuff;

/// The buffs that one enemy carries. It decides whether an arriving one is refused, replaces a weaker one, refreshes
/// those of its kind or stacks on them.
class EnemyModuleBuff {
public:
    explicit EnemyModuleBuff(Enemy& enemy) : _enemy(enemy) {}

    Enemy& Host() const { return _enemy; }

    /// Does not roll the buff's chance.
    void RegisterBuff(const BuffData& data);
    void UnRegisterBuff(const EnemyBuff& buff);
    void Clear();

    bool HasBuff(int64_t uid) const;
    bool HasBuff(eBuff type) const { return BuffStackCount(type) > 0; }
    int BuffStackCount(eBuff type) const;
    bool IsBuffMaxCount(eBuff type, Ref<Acter> acter) const;
    /// How many debuffs it carries, and of how many kinds.
    int DebuffCount() const;
    int DebuffTypeCount() const;

    /// The mark that all stacks of a disruption share. None removes it.
    void ShowDisruptStacks(int stackCount);

private:
    bool MakeRoomFor(const BuffData& data);
    void ShowDebuffText(eBuff buffType) const;

    Enemy& _enemy;
    /// In order of arrival.
    std::vector<std::shared_ptr<EnemyBuff>> _buffs;
    engine::SpawnRef<BuffFxBase> _debacleFx;
};

}  // namespace game
