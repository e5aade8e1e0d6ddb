// The small values that stats are made of: a pair of numbers, and one source's contribution to a stat.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// A stat's main number and its second parameter, such as a cap or a distance.
struct StatValue {
    double ValueMain = 0;
    double ValueSub = 0;

    StatValue operator+(StatValue other) const { return {ValueMain + other.ValueMain, ValueSub + other.ValueSub}; }
    StatValue operator*(StatValue other) const { return {ValueMain * other.ValueMain, ValueSub * other.ValueSub}; }
    bool operator==(const StatValue&) const = default;
};

/// Orders the modifiers of a stat. It never changes the result.
enum class eStatLayer { DEFAULT = 1, BUFF = 4 };

class StatModifier {
public:
    StatModifier() = default;
    /// The key names the source, which later takes its modifiers back by it. An empty key is logged.
    StatModifier(std::string_view key, double val, double valSub, eStatLayer layer);

    double Value() const { return _value; }
    double ValueSub() const { return _valueSub; }
    eStatLayer Layer() const { return _layer; }
    const std::string& Key() const { return _key; }
    void SetValue(double value) { _value = value; }
    void SetValueSub(double valueSub) { _valueSub = valueSub; }

    bool operator==(const StatModifier&) const = default;

private:
    double _value = 0;
    double _valueSub = 0;
    eStatLayer _layer{};
    std::string _key;
};

}  // namespace game
