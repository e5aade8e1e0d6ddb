// All stats of one owner, on top of those of its parents. A unit's model stands on the player's battle-time model,
// which stands on the player's permanent one. Every hit reads a few dozen totals, so each model keeps the totals it
// has been asked for, stamped with the count of changes of itself and its ancestors: any change anywhere up the line
// makes the next read sum the levels again, in the same order as ever.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ordered_map.h"
#include "game/battle/stats/stat.h"
#include "game/battle/stats/stat_id.h"

namespace game {

class StatModel {
public:
    /// Shared, because a unit may outlive the player's model that it was made on.
    using Parents = std::vector<std::shared_ptr<StatModel>>;

    explicit StatModel(Parents parents = {});
    ~StatModel();
    StatModel(const StatModel&) = delete;
    StatModel& operator=(const StatModel&) = delete;

    /// With the parents. Rates are rounded level by level and then added.
    double Value(eStat type) const { return Cached(type).value; }
    double Rate(eStat type) const { return Cached(type).rate; }
    double ValueSub(eStat type) const { return Cached(type).valueSub; }
    double RateSub(eStat type) const { return Cached(type).rateSub; }

    /// Without the parents.
    double GetDicValue(eStat type) const;
    double GetDicValueRate(eStat type) const;
    double GetDicValueSub(eStat type) const;
    double GetDicValueRateSub(eStat type) const;
    bool Contains(eStat type) const { return Cached(type).contains; }

    /// Drops a contribution whose main number is 0, whatever its sub number.
    void Add(eStat type, double val, double valSub, std::string_view key, eStatLayer layer);
    /// Keeps even a modifier of 0.
    void Add(eStat type, const StatModifier& mod);
    void Add(const base::OrderedMap<eStat, StatModifier>& dic);

    /// Takes a source's modifiers out, and then forgets every stat that has none left, with its listeners.
    bool Remove(std::string_view key);
    bool Remove(const StatModifier& modifier);
    void RemoveAll();
    /// Empties the model. It keeps its parents.
    void Dispose();

    /// Rises with every change of this model or of any ancestor. The parents never change, and each count only
    /// grows, so the sum does too: a reader that keeps what it summed from the readings may keep it while this holds.
    uint64_t Stamp() const {
        uint64_t stamp = _changes;
        for (const uint64_t* changes : _ancestorChanges) stamp += *changes;
        return stamp;
    }

    /// Appends the own modifiers and then the parents'.
    void CollectModifiers(eStat type, std::vector<StatModifier>& result) const;
    /// Visits them in the same order, without copying any.
    template <class Visit>
    void ForEachModifier(eStat type, Visit&& visit) const {
        if (!Cached(type).anywhere) return;
        if (const auto found = DicStat.find(type); found != DicStat.end()) {
            for (const StatModifier& modifier : found->second->GetAllModifiers()) visit(modifier);
        }
        for (const auto& parent : _parents) parent->ForEachModifier(type, visit);
    }

    /// The listener also hears of changes in the direct parents.
    template <class Listener, class Method>
    void AddListener(eStat type, Listener* listener, Method method) {
        if (type == eStat::NONE) return;
        GetOrCreate(type)->OnUpdate.AddListener(listener, method);
        ListenToParents(type);
    }

    template <class Listener, class Method>
    void RemoveListener(eStat type, Listener* listener, Method method) {
        if (type == eStat::NONE) return;
        GetOrCreate(type)->OnUpdate.RemoveListener(listener, method);
        StopListeningToParents(type);
    }

private:
    using Reading = double (Stat::*)() const;

    /// One stat's totals over all levels, as they were when `stamp` was the model's Stamp().
    struct Totals {
        eStat type = eStat::NONE;  ///< NONE marks a free slot.
        bool contains = false;
        /// At this level or any above.
        bool anywhere = false;
        uint64_t stamp = 0;  ///< 0 is no stamp of a model.
        double value = 0;
        double rate = 0;
        double valueSub = 0;
        double rateSub = 0;
    };

    static size_t SlotOf(eStat type, size_t mask) { return static_cast<uint32_t>(type) * 2654435769u & mask; }

    double Own(eStat type, Reading reading) const;
    /// Read for every hit, so the common case is a look at one slot.
    const Totals& Cached(eStat type) const {
        if (!_cache.empty()) {
            const Totals& totals = _cache[SlotOf(type, _cache.size() - 1)];
            if (totals.type == type && totals.stamp == Stamp()) return totals;
        }
        return CachedSlowly(type);
    }
    const Totals& CachedSlowly(eStat type) const;
    void Fill(Totals& totals, uint64_t stamp) const;
    void GrowCache() const;
    /// Before anything that may change what a reading gives, so that a listener told of the change reads anew.
    void Touch() { ++_changes; }
    std::shared_ptr<Stat> GetOrCreate(eStat type);
    std::vector<std::shared_ptr<Stat>> Snapshot() const;

    void ListenToParents(eStat type);
    void StopListeningToParents(eStat type);
    void LeaveParents();
    void OnParentStatUpdated(eStat type);

    /// Shared, because a listener may remove the very stat that is calling it.
    std::unordered_map<eStat, std::shared_ptr<Stat>> DicStat;
    Parents _parents;
    uint64_t _changes = 1;
    /// Of every ancestor, however far up; each is kept alive through the parents.
    std::vector<const uint64_t*> _ancestorChanges;
    /// Open addressing, by stat; its size is a power of two, at most half of it used.
    mutable std::vector<Totals> _cache;
    mutable size_t _cached = 0;
};

}  // namespace game
