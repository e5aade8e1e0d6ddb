// The book-keeping that the registries of the player's units and of the enemies share: who is on the field, in the
// order of spawning and by group.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "game/battle/spawn_receipt.h"

namespace game {

template <class Unit>
struct SpawnInfo {
    bool IsLivingUnitEmpty() const { return LivingUnits.empty(); }

    std::vector<Ref<Unit>> AllUnits;
    std::vector<Ref<Unit>> LivingUnits;
};

template <class Unit>
class SpawnRegistry {
public:
    static inline const SpawnInfo<Unit> EmptySpawnInfo;

    bool IsInitialized() const { return _isInitialized; }
    /// The unit stays registered.
    void SetDeath(Ref<Unit> unit) {
        for (SpawnInfo<Unit>& group : _dicSpawnInfo) Erase(group.LivingUnits, unit);
    }

    std::vector<Ref<Unit>> ListAllUnit;

protected:
    void Register(Ref<Unit> unit, eEntityGroup group) {
        ListAllUnit.push_back(unit);
        InfoOf(group).AllUnits.push_back(unit);
        InfoOf(group).LivingUnits.push_back(unit);
    }

    /// False for a unit that was not registered.
    bool Unregister(Ref<Unit> unit) {
        if (Erase(ListAllUnit, unit) == 0) return false;
        for (SpawnInfo<Unit>& group : _dicSpawnInfo) Erase(group.AllUnits, unit);
        SetDeath(unit);
        return true;
    }

    void Reset(bool isInitialized) {
        ListAllUnit.clear();
        _dicSpawnInfo = {};
        _isInitialized = isInitialized;
    }

    SpawnInfo<Unit>& InfoOf(eEntityGroup group) { return _dicSpawnInfo[static_cast<int>(group)]; }

    /// Seconds that a unit despawned with a delay stays to be seen.
    static constexpr float kDespawnDelay = 0.3f;

    int64_t _unitUniqueId = 0;

private:
    /// Takes every copy of the unit out and keeps the order of the rest, as std::erase does, but shifts what follows
    /// the first in one block: a unit is listed once, and a burst of kills takes hundreds out of lists of hundreds.
    static size_t Erase(std::vector<Ref<Unit>>& units, const Ref<Unit>& unit) {
        const auto first = std::ranges::find(units, unit);
        if (first == units.end()) return 0;
        const auto rest = units.erase(first);
        const auto kept = std::remove(rest, units.end(), unit);
        const auto copies = static_cast<size_t>(units.end() - kept);
        units.erase(kept, units.end());
        return 1 + copies;
    }

    std::array<SpawnInfo<Unit>, 3> _dicSpawnInfo;
    bool _isInitialized = false;
};

}  // namespace game
