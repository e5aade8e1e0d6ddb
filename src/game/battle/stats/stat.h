// One stat of one owner. It is kept as the list of contributions that produced it, so that each source can take its own
// back, and is read far more often than it changes, so the results are cached.
//
// A percentage is stored in percent and read as a rate: the value 50 has the rate 0.5.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/async/event.h"
#include "game/battle/stats/stat_modifier.h"

namespace game {

enum class eStat;

class Stat {
public:
    explicit Stat(eStat statType) : _type(statType) {}

    /// Raised after every change of the modifiers.
    engine::Event<eStat> OnUpdate;

    double Value() const { return Results()._main.value; }
    double ValueRate() const { return Results()._main.rate; }
    double ValueSub() const { return Results()._sub.value; }
    double ValueRateSub() const { return Results()._sub.rate; }

    void AddModifier(StatModifier mod);
    bool RemoveModifier(const StatModifier& mod);
    bool RemoveAllModifiersFromSource(std::string_view key);
    void RemoveAllModifiers();
    /// Also drops the listeners.
    void Clear();
    void SetDirty() { _isDirty = true; }

    bool HasModifiers() const { return !_listModifiers.empty(); }
    /// Lowest layer first.
    std::span<const StatModifier> GetAllModifiers() const { return _listModifiers; }
    /// The source's first modifier, or an empty one.
    StatModifier GetModifier(std::string_view key) const;
    /// The sum of the main numbers of the modifiers whose key contains this text.
    double GetValueFromSpecificKeyContain(std::string_view key) const;

    static double ToRate(double decValue);
    static int CompareModifierLayer(const StatModifier& a, const StatModifier& b);

private:
    struct Result {
        double value = 0;
        double rate = 0;
    };

    const Stat& Results() const {
        if (_isDirty) UpdateFinalValueAll();
        return *this;
    }
    void UpdateFinalValueAll() const;
    void UpdateFinalValue(bool isMain) const;
    void Changed();

    std::vector<StatModifier> _listModifiers;
    eStat _type;
    mutable bool _isDirty = true;
    mutable Result _main;
    mutable Result _sub;
};

}  // namespace game
