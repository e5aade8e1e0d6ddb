#include "game/battle/waves/enemy_places.h"

#include "game/enemies/enemy.h"

namespace game {
namespace {

/// Below this many who have left, their places are not worth squeezing out.
constexpr std::size_t kLeftBeforeSqueeze = 64;
/// Notes beyond two for each place tell that nobody searches any more.
constexpr std::size_t kSpareNotes = 64;

bool IsWithin(Vec2 position, Vec2 centre, float radius) {
    // As the walk over the list has always asked it, which lets a place that is no number through.
    return !(base::Distance(position, centre) > radius);
}

}  // namespace

void EnemyPlaces::Add(Enemy& enemy) {
    if (!_isKept) return;
    if (enemy._placeIndex >= 0) {
        _isListedTwice = true;
        return;
    }
    enemy._placeIndex = static_cast<std::int32_t>(_enemies.size());
    enemy._isPlaceWatched = true;
    _enemies.push_back(Ref<Enemy>(&enemy));
    _positions.push_back(enemy.Position());
}

void EnemyPlaces::Remove(Enemy& enemy) {
    if (enemy._placeIndex < 0) return;
    _enemies[enemy._placeIndex] = {};
    Forget(enemy);
    ++_left;
    if (_left >= kLeftBeforeSqueeze && 2 * _left > _enemies.size()) Squeeze();
}

void EnemyPlaces::Clear() {
    for (const Ref<Enemy>& placed : _enemies) {
        if (Enemy* enemy = placed.Get()) Forget(*enemy);
    }
    _enemies.clear();
    _positions.clear();
    _moved.clear();
    _left = 0;
    _isKept = false;
    _isListedTwice = false;
}

void EnemyPlaces::NoteMoved(Enemy& enemy) {
    enemy._isPlaceWatched = false;
    _moved.push_back(Ref<Enemy>(&enemy));
    // Each life of an enemy is noted once until the next search: where the searches have stopped, the places are
    // dropped rather than the notes kept for the rest of the battle.
    if (_moved.size() > 2 * _enemies.size() + kSpareNotes) Clear();
}

void EnemyPlaces::FindWithin(const UnitList<Enemy>& list, Vec2 centre, float radius, std::vector<Ref<Enemy>>& found) {
    found.clear();
    if (!CatchUp(list)) {
        for (const Ref<Enemy>& enemy : list) {
            if (enemy && IsWithin(enemy->Position(), centre, radius)) found.push_back(enemy);
        }
        return;
    }
    // The place first: it turns most away without a look at the enemy.
    _within.clear();
    base::IndicesWithin(_positions, centre, radius, _within);
    for (const uint32_t index : _within) {
        if (const Ref<Enemy>& enemy = _enemies[index]) found.push_back(enemy);
    }
}

bool EnemyPlaces::CatchUp(const UnitList<Enemy>& list) {
    if (!_isKept || _isListedTwice || _enemies.size() - _left != list.size()) ReadAgain(list);
    if (_isListedTwice) return false;
    for (const Ref<Enemy>& moved : _moved) {
        Enemy* const enemy = moved.Get();
        // One that has left since, or has come back and been read anew, is watched again or by none.
        if (!enemy || enemy->_placeIndex < 0 || enemy->_isPlaceWatched) continue;
        enemy->_isPlaceWatched = true;
        _positions[enemy->_placeIndex] = enemy->Position();
    }
    _moved.clear();
    return true;
}

void EnemyPlaces::ReadAgain(const UnitList<Enemy>& list) {
    Clear();
    _isKept = true;
    _enemies.reserve(list.size());
    _positions.reserve(list.size());
    for (const Ref<Enemy>& listed : list) {
        // A destroyed enemy keeps its place in the order, and is passed over as the walk passes it.
        if (Enemy* const enemy = listed.Get()) {
            Add(*enemy);
        } else {
            _enemies.push_back(listed);
            _positions.emplace_back();
        }
    }
}

void EnemyPlaces::Squeeze() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _enemies.size(); ++index) {
        // Those who left have no id; a destroyed enemy still on the list keeps its place.
        if (_enemies[index].Id() == 0) continue;
        if (Enemy* const enemy = _enemies[index].Get()) enemy->_placeIndex = static_cast<std::int32_t>(kept);
        _enemies[kept] = _enemies[index];
        _positions[kept++] = _positions[index];
    }
    _enemies.resize(kept);
    _positions.resize(kept);
    _left = 0;
}

void EnemyPlaces::Forget(Enemy& enemy) {
    enemy._placeIndex = -1;
    enemy._isPlaceWatched = false;
}

}  // namespace game
