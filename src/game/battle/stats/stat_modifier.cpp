/*
 * Builds a modifier from its source's key and numbers; an empty key is reported but still stored.
 */
#include "game/battle/stats/stat_modifier.h"

#include "base/log.h"

namespace game {

StatModifier::StatModifier(std::string_view key, double val, double valSub, eStatLayer layer)
    : _value(val), _valueSub(valSub), _layer(layer), _key(key) {
    if (key.empty()) base::LogError("StatModifier:: key is already set!! key:");
}

}  // namespace game
