/*
 * Spawns the player's units from one shared pool and keeps them in the registry until they are
 * despawned. A unit with a receipt is stamped with a uid, initialised and only then registered, so
 * the lists never show it half set up. Despawning runs the other way: the unit leaves the lists
 * first, then its node goes back.
 */
#include "game/battle/session/tower_spawn_manager.h"

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "framework/helpers/run.h"
#include "framework/utils/kiv.h"
#include "game/battle/units/acter.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/pool_names.h"

namespace game {
namespace {

engine::Pool& UnitPool() {
    return engine::Pool::Get(base::EnumName(ePoolType::UNIT));
}

}  // namespace

QS_COMPONENT(TowerSpawnManager);

// Without an instance this gives the shared empty lists and does not touch Inst().
const TowerSpawnManager::ActerSpawnInfo& TowerSpawnManager::GetSpawnInfo(eEntityGroup type) {
    return IsInstantiated() ? Inst()->InfoOf(type) : EmptySpawnInfo;
}

// The first uid is 1. Reset leaves the counter alone, so numbers do not repeat from one battle to
// the next.
int64_t TowerSpawnManager::GenerateUid() {
    return ++Inst()->_unitUniqueId;
}

bool TowerSpawnManager::Initialize() {
    Reset(/*isInitialized=*/true);
    return true;
}

void TowerSpawnManager::Clear() {
    // Must precede Reset, which empties the list that DespawnAll works through.
    DespawnAll();
    Reset(/*isInitialized=*/false);
}

Ref<Acter> TowerSpawnManager::SpawnActer(TowerReceiptPtr receipt) {
    receipt->SetUID(GenerateUid());
    const Ref<Acter> unit = UnitPool().Spawn<Acter>(receipt->specTower->prefab_name, {.position = receipt->pos});
    unit->Init(receipt);
    Register(unit, receipt->entityGroup);
    return unit;
}

std::vector<Ref<Acter>> TowerSpawnManager::SpawnUnits(const std::vector<TowerReceiptPtr>& receipts) {
    std::vector<Ref<Acter>> units;
    for (const TowerReceiptPtr& receipt : receipts) units.push_back(SpawnActer(receipt));
    return units;
}

Ref<Acter> TowerSpawnManager::SpawnMasterTower() {
    const Ref<Acter> unit = UnitPool().Spawn<Acter>("MasterTower");
    if (unit) {
        Register(unit, eEntityGroup::HERO);
    } else {
        framework::kiv::LogError("MasterTower 프리팹을 풀에서 찾을 수 없습니다.");
    }
    return unit;
}

void TowerSpawnManager::DeSpawnActer(Ref<Acter> unit, bool isDelay) {
    // Unregister runs before the null check on purpose: a unit already destroyed must still leave
    // the list, or DespawnAll would never finish. A second call for the same unit stops here.
    if (!Unregister(unit) || !unit) return;
    const Ref<Node> node = unit->GetNode();
    if (isDelay) {
        // Only the node's return is delayed; the unit is cleared at once in both cases.
        framework::Run::After(kDespawnDelay, [node] { engine::Despawn(node); });
    } else {
        engine::Despawn(node);
    }
    unit->Clear();
}

void TowerSpawnManager::DespawnAll() {
    while (!ListAllUnit.empty()) DeSpawnActer(ListAllUnit.back());
}

}  // namespace game
