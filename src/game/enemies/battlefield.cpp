/*
 * Gives enemy code short functions for the dome, the screen edges, nearby enemies and spawning, so
 * that it need not know the managers behind them. Nothing is stored here: every call asks the
 * current managers or tables again. An enemy that brings another calls SpawnEnemy and then
 * RegisterExtra.
 */
#include "game/enemies/battlefield.h"

#include <algorithm>

#include "engine/scene/pool.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"
#include "game/helpers/pool_names.h"

namespace game::Battlefield {

float RimY(float x) {
    return InGameManager::Inst()->GetYOnDome(x);
}

Ref<IDamageable> DomeTarget() {
    return InGameManager::Inst()->Dome();
}

std::optional<Vec2> DomePosition() {
    const Ref<Node> dome = InGameManager::Inst()->DomeObject();
    // The position of the dome's node, while DomeCenter asks the Dome itself for its centre.
    return dome ? std::optional(dome->Position()) : std::nullopt;
}

std::optional<Vec2> DomeCenter() {
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    return dome ? std::optional(dome->DomeCenter()) : std::nullopt;
}

float LeftEdge() {
    return CameraManager::screenLeftEdgeX();
}

float RightEdge() {
    return CameraManager::screenRigthEdgeX();
}

std::vector<Ref<Enemy>> EnemiesWithin(Vec2 centre, float radius, bool includeStealthed) {
    std::vector<Ref<Enemy>> found;
    InGameManager::Inst()->EnemySpawner()->FindEnemiesInRange(found, centre, radius, includeStealthed, false);
    // An enemy is listed once for each of its colliders, and all at the same distance.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

const TEnemy* FindRowByPrefab(std::string_view prefabName) {
    // A linear search through the whole table, better done once and remembered than repeated each
    // frame.
    for (const TEnemy& row : Facade::Spec()->TEnemy().All()) {
        if (row.prefab_name == prefabName) return &row;
    }
    return nullptr;
}

Ref<Enemy> SpawnEnemy(const TEnemy& row, Vec2 position) {
    const Ref<Enemy> enemy = EnemySpawnManager::Inst()->SpawnEnemy(row, position);
    // Spawning can fail, and the empty reference is then passed on for the caller to check.
    if (enemy) enemy->SetData(row);
    return enemy;
}

void RegisterExtra(Ref<Enemy> enemy) {
    InGameManager::Inst()->EnemySpawner()->RegisterSplitEnemy(enemy, true);
}

Ref<Node> SpawnProjectile(std::string_view templateName, Vec2 position, float rotation) {
    // The pool is looked up by the text of the enum name, so renaming MISSILE changes which pool
    // is asked for.
    return engine::Pool::Get(base::EnumName(ePoolType::MISSILE))
        .Spawn(templateName, {position, rotation, InGameManager::Inst()->TrProjectile});
}

}  // namespace game::Battlefield
