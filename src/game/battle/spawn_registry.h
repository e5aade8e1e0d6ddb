// The book-keeping that the registries of the player's units and of the enemies share: who is on the field, in the
// order of spawning and by group.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/two_ended_array.h"
#include "game/battle/spawn_receipt.h"

namespace game {

/// Units in the order they came. The oldest tend to die first, so a death near the front moves none or few of the
/// rest.
template <class Unit>
using UnitList = base::TwoEndedArray<Ref<Unit>>;

template <class Unit>
struct SpawnInfo {
    bool IsLivingUnitEmpty() const { return LivingUnits.empty(); }

    UnitList<Unit> AllUnits;
    UnitList<Unit> LivingUnits;
};

template <class Unit>
class SpawnRegistry {
public:
    static inline const SpawnInfo<Unit> EmptySpawnInfo;

    bool IsInitialized() const { return _isInitialized; }
    /// The unit stays registered.
    void SetDeath(Ref<Unit> unit) {
        for (std::size_t group = 0; group < _dicSpawnInfo.size(); ++group) {
            Erase(_dicSpawnInfo[group].LivingUnits, kLivingColumn + group, unit);
        }
    }

    UnitList<Unit> ListAllUnit;

protected:
    void Register(Ref<Unit> unit, eEntityGroup group) {
        CountListedAgainIfChanged();
        ListAllUnit.PushBack(unit);
        _counts.Add(unit.Id(), kListedColumn);
        ++_listedSize;
        const auto place = static_cast<std::size_t>(group);
        _dicSpawnInfo[place].AllUnits.PushBack(unit);
        _counts.Add(unit.Id(), kAllColumn + place);
        _dicSpawnInfo[place].LivingUnits.PushBack(unit);
        _counts.Add(unit.Id(), kLivingColumn + place);
    }

    /// False for a unit that was not registered.
    bool Unregister(Ref<Unit> unit) {
        CountListedAgainIfChanged();
        const std::size_t listed = Erase(ListAllUnit, kListedColumn, unit);
        if (listed == 0) return false;
        _listedSize -= listed;
        for (std::size_t group = 0; group < _dicSpawnInfo.size(); ++group) {
            Erase(_dicSpawnInfo[group].AllUnits, kAllColumn + group, unit);
        }
        SetDeath(unit);
        return true;
    }

    void Reset(bool isInitialized) {
        ListAllUnit.clear();
        _dicSpawnInfo = {};
        _counts.Clear();
        _listedSize = 0;
        _isInitialized = isInitialized;
    }

    SpawnInfo<Unit>& InfoOf(eEntityGroup group) { return _dicSpawnInfo[static_cast<int>(group)]; }

    /// Seconds that a unit despawned with a delay stays to be seen.
    static constexpr float kDespawnDelay = 0.3f;

    int64_t _unitUniqueId = 0;

private:
    /// How many units of each list have an id of each hash. Where a unit's hash counts none, the unit is not in the
    /// list; where the copies found so far are all that its hash counts, there are no more. A unit is listed once, and
    /// the search for it then ends where it is found rather than at the end of a list of hundreds. The counts of one
    /// hash for all lists share a line of memory.
    class IdCounts {
    public:
        void Add(int32_t id, std::size_t column) { ++_slots[Slot(id)][column]; }
        void Remove(int32_t id, std::size_t column) { --_slots[Slot(id)][column]; }
        uint16_t Of(int32_t id, std::size_t column) const { return _slots[Slot(id)][column]; }
        void Clear() { _slots.fill({}); }
        void ClearColumn(std::size_t column) {
            for (auto& slot : _slots) slot[column] = 0;
        }

    private:
        static constexpr int kBits = 11;
        static std::size_t Slot(int32_t id) { return (static_cast<uint32_t>(id) * 2654435769u) >> (32 - kBits); }

        std::array<std::array<uint16_t, 8>, std::size_t{1} << kBits> _slots{};
    };

    /// The columns of IdCounts: the field's list, then the groups' lists of all units and of the living.
    static constexpr std::size_t kListedColumn = 0;
    static constexpr std::size_t kAllColumn = 1;
    static constexpr std::size_t kLivingColumn = 4;

    /// The field's list is open to all, and a new wave empties it behind the registry's back: what it holds then is
    /// counted again.
    void CountListedAgainIfChanged() {
        if (ListAllUnit.size() == _listedSize) return;
        _counts.ClearColumn(kListedColumn);
        for (const Ref<Unit>& unit : ListAllUnit) _counts.Add(unit.Id(), kListedColumn);
        _listedSize = ListAllUnit.size();
    }

    /// A place that holds the unit, or the end. Refs are equal when their ids are, so only the ids are read: a compare
    /// for each unit, where a search for the Ref cost twice that.
    static size_t Find(const UnitList<Unit>& units, const Ref<Unit>& unit) {
        const int id = unit.Id();
        return units.FindFromBothEnds([id](const Ref<Unit>& listed) { return listed.Id() == id; });
    }

    /// Takes every copy of the unit out and keeps the order of the rest, as std::erase does: a burst of kills takes
    /// hundreds out of lists of hundreds. `column` is the list's in IdCounts.
    size_t Erase(UnitList<Unit>& units, std::size_t column, const Ref<Unit>& unit) {
        if (units.empty()) return 0;
        const int32_t id = unit.Id();
        size_t erased = 0;
        while (_counts.Of(id, column) > 0) {
            const size_t at = Find(units, unit);
            if (at == units.size()) break;
            units.EraseAt(at);
            _counts.Remove(id, column);
            ++erased;
        }
        return erased;
    }

    std::array<SpawnInfo<Unit>, 3> _dicSpawnInfo;
    IdCounts _counts;
    /// What ListAllUnit held when it was last counted.
    std::size_t _listedSize = 0;
    bool _isInitialized = false;
};

}  // namespace game
