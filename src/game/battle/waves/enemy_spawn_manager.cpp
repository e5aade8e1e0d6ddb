/*
 * Takes enemies out of the pool and puts them back, keeping the registry's list and the
 * EnemyPlaces in step with each other. SpawnEnemy works only while the manager is initialized;
 * DeSpawnEnemy unlists the enemy, drops its place, clears it and parks its node. Initialize and
 * Clear also sweep up nodes that are still spawned but no longer listed, except while the manager
 * is being destroyed.
 */
#include "game/battle/waves/enemy_spawn_manager.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "framework/helpers/run.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/waves/enemy_places.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/pool_names.h"

namespace game {
namespace {

engine::Pool& EnemyPool() {
    return engine::Pool::Get(base::EnumName(ePoolType::ENEMY));
}

/// The places of the listed enemies, once somebody has searched them.
EnemyPlaces* KeptPlaces() {
    // Callers check for null: without the service there is nothing to keep in step, and the first
    // search reads the list itself.
    return engine::Engine::FindService<EnemyPlaces>();
}

void Park(Ref<Node> enemy) {
    if (!enemy) return;
    engine::Despawn(enemy);
    enemy->SetPosition(EnemySpawnManager::OFF_SCREEN_POS);
}

}  // namespace

QS_COMPONENT(EnemySpawnManager);

const EnemySpawnManager::EnemySpawnInfo& EnemySpawnManager::GetSpawnInfo(eEntityGroup type) {
    // Answers with an empty info when there is no manager, so that asking does not need one.
    return IsInstantiated() ? Inst()->InfoOf(type) : EmptySpawnInfo;
}

int64_t EnemySpawnManager::GenerateUid() {
    return ++Inst()->_unitUniqueId;
}

void EnemySpawnManager::Bind(engine::Binder& binder) {
    binder.OptionalLink("trUnit", _trUnit);
}

bool EnemySpawnManager::Initialize() {
    TakeBackLeftovers();
    Reset(/*isInitialized=*/true);
    if (EnemyPlaces* const places = KeptPlaces()) places->Clear();
    return true;
}

void EnemySpawnManager::Clear() {
    DespawnAll();
    if (!_isDestroying) TakeBackLeftovers();
    Reset(/*isInitialized=*/false);
    if (EnemyPlaces* const places = KeptPlaces()) places->Clear();
}

/// The enemies of an ended battle stay on show behind the result, unlisted. Their buffs must end with them.
void EnemySpawnManager::TakeBackLeftovers() {
    for (const Ref<Node> leftover : EnemyPool().Spawned()) {
        if (const Ref<Enemy> enemy = leftover->GetComponent<Enemy>()) enemy->Clear();
        Park(leftover);
    }
}

void EnemySpawnManager::OnFireDestroy() {
    // Set before Clear, since Clear and DeSpawnEnemy both read it to leave the pool and its nodes
    // alone during destruction.
    _isDestroying = true;
    Clear();
}

Ref<Enemy> EnemySpawnManager::SpawnEnemy(EnemyReceiptPtr receipt) {
    if (!IsInitialized()) return {};
    receipt->SetUID(GenerateUid());
    const Ref<Enemy> enemy = EnemyPool().Spawn<Enemy>(receipt->SpecEnemy->prefab_name,
                                                      {.position = receipt->pos, .parent = ParentOfEnemies()});
    enemy->Init(receipt);
    Register(enemy, receipt->entityGroup);
    // Comes after Init and Register, because Add reads the enemy's position at once and expects it
    // to be the last on the list.
    if (EnemyPlaces* const places = KeptPlaces()) places->Add(*enemy);
    return enemy;
}

Ref<Enemy> EnemySpawnManager::SpawnEnemy(const TEnemy& row, Vec2 position) {
    // The receipt is given the row's address, so the row has to outlive its use.
    const auto receipt = std::make_shared<EnemySpawnReceipt>(eEntityGroup::ENEMY, row.role, &row);
    receipt->SetPos(position);
    return SpawnEnemy(receipt);
}

std::vector<Ref<Enemy>> EnemySpawnManager::SpawnEnemies(const std::vector<EnemyReceiptPtr>& receipts) {
    std::vector<Ref<Enemy>> enemies;
    // A refused spawn leaves an empty Ref, so the results match the receipts index by index.
    for (const EnemyReceiptPtr& receipt : receipts) enemies.push_back(SpawnEnemy(receipt));
    return enemies;
}

Ref<Node> EnemySpawnManager::ParentOfEnemies() const {
    const Ref<InGameManager> battle = InGameManager::Inst();
    return battle && battle->EnemySpawner() ? Ref<Node>(battle->EnemySpawner()->GetNode()) : _trUnit;
}

bool EnemySpawnManager::DeSpawnEnemy(Ref<Enemy> unit, bool isDelay) {
    // Unregister runs before the null check, so that a destroyed enemy also leaves the list, even
    // though the call then returns false. DespawnAll would not end if such an entry stayed.
    if (!Unregister(unit) || !unit) return false;
    if (EnemyPlaces* const places = KeptPlaces()) places->Remove(*unit);
    unit->Clear();
    if (_isDestroying) return true;

    const Ref<Node> node = unit->GetNode();
    if (isDelay) {
        // Only the node lingers; the enemy is already unlisted and cleared. The node may be gone
        // when the delay ends, which Park checks.
        framework::Run::After(kDespawnDelay, [node] { Park(node); });
    } else {
        Park(node);
    }
    return true;
}

void EnemySpawnManager::DespawnAll() {
    while (!ListAllUnit.empty()) DeSpawnEnemy(ListAllUnit.back());
}

}  // namespace game
