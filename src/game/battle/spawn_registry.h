// The book-keeping that the registries of the player's units and of the enemies share: who is on the field, in the
// order of spawning and by group.
#pragma once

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
        for (SpawnInfo<Unit>& group : _dicSpawnInfo) std::erase(group.LivingUnits, unit);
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
        if (std::erase(ListAllUnit, unit) == 0) return false;
        for (SpawnInfo<Unit>& group : _dicSpawnInfo) std::erase(group.AllUnits, unit);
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
    std::array<SpawnInfo<Unit>, 3> _dicSpawnInfo;
    bool _isInitialized = false;
};

}  // namespace game
