// All stats of one owner, on top of those of its parents. A unit's model stands on the player's battle-time model,
// which stands on the player's permanent one. Nothing is cached across the levels, so a change is seen by the next
// read.
#pragma once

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
    double Value(eStat type) const;
    double Rate(eStat type) const;
    double ValueSub(eStat type) const;
    double RateSub(eStat type) const;

    /// Without the parents.
    double GetDicValue(eStat type) const;
    double GetDicValueRate(eStat type) const;
    double GetDicValueSub(eStat type) const;
    double GetDicValueRateSub(eStat type) const;
    bool Contains(eStat type) const;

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

    /// Appends the own modifiers and then the parents'.
    void CollectModifiers(eStat type, std::vector<StatModifier>& result) const;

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

    double Own(eStat type, Reading reading) const;
    double Total(eStat type, Reading reading) const;
    std::shared_ptr<Stat> GetOrCreate(eStat type);
    std::vector<std::shared_ptr<Stat>> Snapshot() const;

    void ListenToParents(eStat type);
    void StopListeningToParents(eStat type);
    void LeaveParents();
    void OnParentStatUpdated(eStat type);

    /// Shared, because a listener may remove the very stat that is calling it.
    std::unordered_map<eStat, std::shared_ptr<Stat>> DicStat;
    Parents _parents;
};

}  // namespace game
