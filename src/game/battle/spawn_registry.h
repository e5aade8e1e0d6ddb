// The book-keeping that the registries of the player's units and of the enemies share: who is on the field, in the
// order of spawning and by group.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
        for (size_t i = 0; i < _dicSpawnInfo.size(); ++i) Erase(_dicSpawnInfo[i].LivingUnits, _ids.living[i], unit);
    }

    std::vector<Ref<Unit>> ListAllUnit;

protected:
    void Register(Ref<Unit> unit, eEntityGroup group) {
        const auto index = static_cast<size_t>(group);
        Append(ListAllUnit, _ids.all, unit);
        Append(_dicSpawnInfo[index].AllUnits, _ids.groupAll[index], unit);
        Append(_dicSpawnInfo[index].LivingUnits, _ids.living[index], unit);
    }

    /// False for a unit that was not registered.
    bool Unregister(Ref<Unit> unit) {
        if (Erase(ListAllUnit, _ids.all, unit) == 0) return false;
        for (size_t i = 0; i < _dicSpawnInfo.size(); ++i) Erase(_dicSpawnInfo[i].AllUnits, _ids.groupAll[i], unit);
        SetDeath(unit);
        return true;
    }

    void Reset(bool isInitialized) {
        ListAllUnit.clear();
        _dicSpawnInfo = {};
        _ids = {};
        _isInitialized = isInitialized;
    }

    SpawnInfo<Unit>& InfoOf(eEntityGroup group) { return _dicSpawnInfo[static_cast<int>(group)]; }

    /// Seconds that a unit despawned with a delay stays to be seen.
    static constexpr float kDespawnDelay = 0.3f;

    int64_t _unitUniqueId = 0;

private:
    /// The instance ids of a list's units, in its order: what a search for a unit reads, four bytes a unit instead of
    /// the sixteen of a Ref. A list is the truth: one that was changed from outside (emptied, as a new wave does) is
    /// read afresh before it is used.
    using Ids = std::vector<int32_t>;
    struct ListedIds {
        Ids all;
        std::array<Ids, 3> groupAll;
        std::array<Ids, 3> living;
    };

    static void Resync(const std::vector<Ref<Unit>>& units, Ids& ids) {
        if (ids.size() == units.size()) return;
        ids.clear();
        for (const Ref<Unit>& listed : units) ids.push_back(listed.Id());
    }

    static void Append(std::vector<Ref<Unit>>& units, Ids& ids, const Ref<Unit>& unit) {
        Resync(units, ids);
        units.push_back(unit);
        ids.push_back(unit.Id());
    }

    /// The first place from `from` on that holds the id, or the end. Refs are equal when their ids are.
    static size_t Find(const Ids& ids, int32_t id, size_t from) {
        // Whole blocks without an early exit inside, which the compiler turns into a few wide compares.
        constexpr size_t kBlock = 16;
        size_t at = from;
        for (; at + kBlock <= ids.size(); at += kBlock) {
            bool isInBlock = false;
            for (size_t i = 0; i < kBlock; ++i) isInBlock |= ids[at + i] == id;
            if (isInBlock) break;
        }
        for (; at < ids.size(); ++at) {
            if (ids[at] == id) return at;
        }
        return ids.size();
    }

    /// Takes every copy of the unit out and keeps the order of the rest, as std::erase does: a unit is listed once,
    /// and a burst of kills takes hundreds out of lists of hundreds, so the search reads only the ids.
    static size_t Erase(std::vector<Ref<Unit>>& units, Ids& ids, const Ref<Unit>& unit) {
        Resync(units, ids);
        size_t erased = 0;
        for (size_t at = Find(ids, unit.Id(), 0); at < ids.size(); at = Find(ids, unit.Id(), at)) {
            if (units[at] != unit) {
                // Rearranged from outside without a change of length: read afresh and look again.
                ids.clear();
                Resync(units, ids);
                at = 0;
                continue;
            }
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(at));
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
            ++erased;
        }
        return erased;
    }

    std::array<SpawnInfo<Unit>, 3> _dicSpawnInfo;
    ListedIds _ids;
    bool _isInitialized = false;
};

}  // namespace game
