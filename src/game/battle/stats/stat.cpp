/*
 * Keeps a stat's modifiers sorted by layer and combines them into a main and a sub result, by sum
 * or by maximum depending on the type. Changes only mark the cached results as stale and notify
 * the listeners; the next read computes them again.
 */
#include "game/battle/stats/stat.h"

#include <algorithm>

#include "base/math.h"
#include "game/battle/stats/stat_helper.h"

namespace game {
namespace {

// Two decimals in percent are four in the rate: 12.34 becomes 0.1234.
constexpr int kValueDecimals = 2;
constexpr int kRateDecimals = 4;

}  // namespace

void Stat::AddModifier(StatModifier mod) {
    const auto isLower = [](const StatModifier& a, const StatModifier& b) { return CompareModifierLayer(a, b) < 0; };
    // Places a modifier behind those of its own layer, so equal layers keep the order in which
    // they were added.
    const auto place = std::upper_bound(_listModifiers.begin(), _listModifiers.end(), mod, isLower);
    _listModifiers.insert(place, std::move(mod));
    Changed();
}

bool Stat::RemoveModifier(const StatModifier& mod) {
    // Removes only the first equal modifier; duplicates stay.
    const auto found = std::find(_listModifiers.begin(), _listModifiers.end(), mod);
    if (found == _listModifiers.end()) return false;
    _listModifiers.erase(found);
    Changed();
    return true;
}

bool Stat::RemoveAllModifiersFromSource(std::string_view key) {
    // An empty key would otherwise match all modifiers that have none.
    if (key.empty()) return false;
    if (std::erase_if(_listModifiers, [key](const StatModifier& mod) { return mod.Key() == key; }) == 0) return false;
    Changed();
    return true;
}

void Stat::RemoveAllModifiers() {
    _listModifiers.clear();
    Changed();
}

void Stat::Clear() {
    // Listeners still hear of this last change before they are dropped.
    RemoveAllModifiers();
    OnUpdate.RemoveAllListeners();
}

StatModifier Stat::GetModifier(std::string_view key) const {
    for (const StatModifier& mod : _listModifiers) {
        if (mod.Key() == key) return mod;
    }
    return {};
}

double Stat::GetValueFromSpecificKeyContain(std::string_view key) const {
    double sum = 0;
    for (const StatModifier& mod : _listModifiers) {
        // Matches part of a key: "relic" also finds "relic_3".
        if (!mod.Key().empty() && mod.Key().find(key) != std::string::npos) sum += mod.Value();
    }
    return sum;
}

double Stat::ToRate(double decValue) {
    return base::RoundToEven(decValue * 0.01, kRateDecimals);
}

int Stat::CompareModifierLayer(const StatModifier& a, const StatModifier& b) {
    return a.Layer() < b.Layer() ? -1 : (a.Layer() > b.Layer() ? 1 : 0);
}

void Stat::UpdateFinalValueAll() const {
    UpdateFinalValue(true);
    // Types without a sub value keep 0 there.
    if (StatHelper::HasSubType(_type)) UpdateFinalValue(false);
    _isDirty = false;
}

void Stat::UpdateFinalValue(bool isMain) const {
    const bool isMaxPick = StatHelper::IsMaxPick(_type, isMain);
    double combined = 0;
    for (const StatModifier& mod : _listModifiers) {
        const double number = isMain ? mod.Value() : mod.ValueSub();
        // For a maximum, the first modifier sets the start. So -5 and -3 give -3, not the initial
        // 0.
        if (!isMaxPick) {
            combined += number;
        } else if (&mod == &_listModifiers.front() || number > combined) {
            combined = number;
        }
    }
    // Rounded once, after combining, so rounding errors do not add up.
    const double value = base::RoundToEven(combined, kValueDecimals);
    (isMain ? _main : _sub) = {value, ToRate(value)};
}

void Stat::Changed() {
    // Marked before the event, so a listener that reads the stat gets the new value.
    _isDirty = true;
    OnUpdate.Dispatch(_type);
}

}  // namespace game
