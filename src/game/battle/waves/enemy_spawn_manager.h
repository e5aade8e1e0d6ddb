// Takes every enemy of a battle from the pool and lists the living ones. The waves spawn through it, and so do enemies
// that split or call for help; the dead are given back through it.
#pragma once

#include "framework/pattern/singleton_behaviour.h"
#include "game/battle/spawn_registry.h"

namespace game {

class Enemy;

class EnemySpawnManager final : public framework::SingletonBehaviour<EnemySpawnManager>, public SpawnRegistry<Enemy> {
public:
    using EnemySpawnInfo = SpawnInfo<Enemy>;

    /// Where enemies wait: before they are placed, and after they are despawned.
    static constexpr Vec2 OFF_SCREEN_POS{0.f, -1000.f};

    static const EnemySpawnInfo& GetSpawnInfo(eEntityGroup type);
    static int64_t GenerateUid();

    void Bind(engine::Binder& binder) override;

    /// Also takes back what the last battle left standing.
    bool Initialize();
    void Clear();

    /// Places it and runs Enemy::Init; SetData is the caller's. None outside a battle.
    Ref<Enemy> SpawnEnemy(EnemyReceiptPtr receipt);
    /// The same with the usual receipt: the enemy group and the row's role.
    Ref<Enemy> SpawnEnemy(const TEnemy& row, Vec2 position);
    std::vector<Ref<Enemy>> SpawnEnemies(const std::vector<EnemyReceiptPtr>& receipts);
    /// Clears the enemy and takes it off the field. Does nothing for an enemy that is not listed, and then returns
    /// false.
    bool DeSpawnEnemy(Ref<Enemy> unit, bool isDelay = false);
    void DespawnAll();

private:
    void OnFireDestroy() override;
    Ref<Node> ParentOfEnemies() const;
    static void TakeBackLeftovers();

    Ref<Node> _trUnit;
    bool _isDestroying = false;
};

}  // namespace game
