// The book-keeping that the registries of the player's units and of the enemies share: who is on the field, in the
// order of spawning and by group.
#pragma once

#include <array>
#include <cstddef>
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
    /// The first place from `from` on that holds the unit, or the end. Refs are equal when their ids are, so only the
    /// ids are read, eight to a step: a compare and a jump for each unit, where a search for the Ref cost twice that.
    static size_t Find(const std::vector<Ref<Unit>>& units, const Ref<Unit>& unit, size_t from) {
        constexpr size_t kBlock = 8;
        const int id = unit.Id();
        size_t at = from;
        for (; at + kBlock <= units.size(); at += kBlock) {
            bool isInBlock = false;
            for (size_t i = 0; i < kBlock; ++i) isInBlock |= units[at + i].Id() == id;
            if (isInBlock) break;
        }
        for (; at < units.size(); ++at) {
            if (units[at].Id() == id) return at;
        }
        return units.size();
    }

    /// Takes every copy of the unit out and keeps the order of the rest, as std::erase does: a unit is listed once,
    /// and a burst of kills takes hundreds out of lists of hundreds.
    static size_t Erase(std::vector<Ref<Unit>>& units, const Ref<Unit>& unit) {
        size_t erased = 0;
        for (size_t at = Find(units, unit, 0); at < units.size(); at = Find(units, unit, at)) {
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(at));
            ++erased;
        }
        return erased;
    }

    std::array<SpawnInfo<Unit>, 3> _dicSpawnInfo;
    bool _isInitialized = false;
};

}  // namespace game
