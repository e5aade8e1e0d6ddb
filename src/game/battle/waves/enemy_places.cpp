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
    enemy._placeIndex = static_cast<std::int32_t>(_places.size());
    enemy._isPlaceWatched = true;
    _places.push_back({Ref<Enemy>(&enemy), enemy.Position()});
}

void EnemyPlaces::Remove(Enemy& enemy) {
    if (enemy._placeIndex < 0) return;
    _places[enemy._placeIndex].enemy = {};
    Forget(enemy);
    ++_left;
    if (_left >= kLeftBeforeSqueeze && 2 * _left > _places.size()) Squeeze();
}

void EnemyPlaces::Clear() {
    for (const Place& place : _places) {
        if (Enemy* enemy = place.enemy.Get()) Forget(*enemy);
    }
    _places.clear();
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
    if (_moved.size() > 2 * _places.size() + kSpareNotes) Clear();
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
    for (const Place& place : _places) {
        if (IsWithin(place.position, centre, radius) && place.enemy) found.push_back(place.enemy);
    }
}

bool EnemyPlaces::CatchUp(const UnitList<Enemy>& list) {
    if (!_isKept || _isListedTwice || _places.size() - _left != list.size()) ReadAgain(list);
    if (_isListedTwice) return false;
    for (const Ref<Enemy>& moved : _moved) {
        Enemy* const enemy = moved.Get();
        // One that has left since, or has come back and been read anew, is watched again or by none.
        if (!enemy || enemy->_placeIndex < 0 || enemy->_isPlaceWatched) continue;
        enemy->_isPlaceWatched = true;
        _places[enemy->_placeIndex].position = enemy->Position();
    }
    _moved.clear();
    return true;
}

void EnemyPlaces::ReadAgain(const UnitList<Enemy>& list) {
    Clear();
    _isKept = true;
    _places.reserve(list.size());
    for (const Ref<Enemy>& listed : list) {
        // A destroyed enemy keeps its place in the order, and is passed over as the walk passes it.
        if (Enemy* const enemy = listed.Get()) {
            Add(*enemy);
        } else {
            _places.push_back({listed, {}});
        }
    }
}

void EnemyPlaces::Squeeze() {
    std::size_t kept = 0;
    for (const Place& place : _places) {
        // Those who left have no id; a destroyed enemy still on the list keeps its place.
        if (place.enemy.Id() == 0) continue;
        if (Enemy* const enemy = place.enemy.Get()) enemy->_placeIndex = static_cast<std::int32_t>(kept);
        _places[kept++] = place;
    }
    _places.resize(kept);
    _left = 0;
}

void EnemyPlaces::Forget(Enemy& enemy) {
    enemy._placeIndex = -1;
    enemy._isPlaceWatched = false;
}

}  // namespace game
