// Where the enemies of the field's list stand, in one array, so that a search by distance reads the array and not each
// enemy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"
#include "game/battle/spawn_registry.h"

namespace game {

class Enemy;

/// The places of the enemies on the field's list, in its order: the engine's one (Engine::Service). An enemy that moves
/// only notes it (Enemy::OnMoved calls NoteMoved, before its new place may be read); a search first reads the new
/// places of those that moved. So a search finds what a walk over the list reading each enemy's position would, in the
/// same order, for a few bytes an enemy where the walk reads a few lines of each.
///
/// It follows the list through Add and Remove, which the registry calls as it lists and unlists. Whatever else changes
/// the list (it is open to all) shows in its length, and the places are then read from the list again. They are kept
/// only once somebody searches, so that a battle without such searches pays nothing for them.
///
/// An enemy keeps, among what each of its frames reads, the index of its place (-1 for none) and whether its next move
/// is to be noted, which it is while it has a place that is up to date.
class EnemyPlaces {
public:
    EnemyPlaces() = default;
    EnemyPlaces(const EnemyPlaces&) = delete;
    EnemyPlaces& operator=(const EnemyPlaces&) = delete;

    /// The enemy has just been put at the end of the list.
    void Add(Enemy& enemy);
    /// The enemy has just been taken off the list.
    void Remove(Enemy& enemy);
    /// Forgets every place, and keeps none until the next search.
    void Clear();
    /// Only from the enemy's OnMoved, once its place is up to date.
    void NoteMoved(Enemy& enemy);

    /// Fills `found` with the enemies of `list`, the registry's, whose position is at most `radius` from `centre`, in
    /// the list's order.
    void FindWithin(const UnitList<Enemy>& list, base::Vec2 centre, float radius, std::vector<Ref<Enemy>>& found);

private:
    /// Makes the places those of the list as it is now: false where that cannot be, as an enemy is on it twice.
    bool CatchUp(const UnitList<Enemy>& list);
    void ReadAgain(const UnitList<Enemy>& list);
    void Squeeze();
    void Forget(Enemy& enemy);

    // Each place in two arrays of one length, so that a search reads only the positions: eight bytes for each enemy.
    std::vector<Ref<Enemy>> _enemies;  ///< None where an enemy has left.
    std::vector<base::Vec2> _positions;
    /// What a search finds among the positions.
    std::vector<uint32_t> _within;
    std::vector<Ref<Enemy>> _moved;
    std::size_t _left = 0;
    bool _isKept = false;
    /// An enemy was added a second time, which one place cannot follow.
    bool _isListedTwice = false;
};

}  // namespace game
