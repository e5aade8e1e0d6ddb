// Takes the player's units (hero, towers, master tower, dome) from their pool, lists them, and gives them back.
#pragma once

#include "framework/pattern/singleton_behaviour.h"
#include "game/battle/spawn_registry.h"

namespace game {

class Acter;

class TowerSpawnManager final : public framework::SingletonBehaviour<TowerSpawnManager>, public SpawnRegistry<Acter> {
public:
    using ActerSpawnInfo = SpawnInfo<Acter>;

    static const ActerSpawnInfo& GetSpawnInfo(eEntityGroup type);
    static int64_t GenerateUid();

    bool Initialize();
    void Clear();

    Ref<Acter> SpawnActer(TowerReceiptPtr receipt);
    std::vector<Ref<Acter>> SpawnUnits(const std::vector<TowerReceiptPtr>& receipts);
    /// It gets no receipt, and so never fires.
    Ref<Acter> SpawnMasterTower();
    void DeSpawnActer(Ref<Acter> unit, bool isDelay = false);
    void DespawnAll();

private:
    void OnFireDestroy() override { Clear(); }
};

}  // namespace game
