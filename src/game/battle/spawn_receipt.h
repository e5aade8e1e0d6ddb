// The orders that units and enemies are spawned from. Both are pooled, so a receipt's identity is what tells one life
// of an object from the next: hold it by shared pointer and compare the pointers.
#pragma once

#include <cstdint>
#include <memory>

#include "game/gamedata/battle_enums.h"
#include "game/prelude.h"

namespace game {

class PlayerModel;
class TowerData;
struct TEnemy;
struct TTower;

enum class eEntityGroup { HERO, DOME, ENEMY };

struct SpawnReceipt {
    void SetUID(int64_t value) { uid = value; }
    void SetPos(Vec2 value) { pos = value; }
    bool hasPlayerModel() const { return playerModel != nullptr; }

    eEntityGroup entityGroup;
    eUnitRole unitRole;
    std::shared_ptr<PlayerModel> playerModel;
    Vec2 pos{};
    /// Stamped by the registry; unique for as long as the game runs.
    int64_t uid = 0;
};

struct TowerSpawnReceipt : SpawnReceipt {
    TowerSpawnReceipt(eEntityGroup group, eUnitRole role, const TTower* spec, std::shared_ptr<TowerData> record,
                      std::shared_ptr<PlayerModel> player)
        : SpawnReceipt{group, role, std::move(player)}, specTower(spec), towerData(std::move(record)) {}

    bool hasTowerData() const { return towerData != nullptr; }

    const TTower* specTower;
    std::shared_ptr<TowerData> towerData;
};

struct EnemySpawnReceipt : SpawnReceipt {
    EnemySpawnReceipt(eEntityGroup group, eUnitRole role, const TEnemy* spec, std::shared_ptr<PlayerModel> player = {})
        : SpawnReceipt{group, role, std::move(player)}, SpecEnemy(spec) {}

    const TEnemy* SpecEnemy;
};

using TowerReceiptPtr = std::shared_ptr<TowerSpawnReceipt>;
using EnemyReceiptPtr = std::shared_ptr<EnemySpawnReceipt>;

}  // namespace game
