#pragma once

// Small pieces of behaviour that kinds of different families share.

#include <algorithm>

#include "engine/engine.h"

namespace game {

/// A wait of about `mean` seconds.
inline float RollCooldown(float mean, float variance) {
    return std::max(0.f, mean + engine::Engine::Random().Range(-variance, variance));
}

/// Adds up lost health, and goes off whenever that reaches a threshold. What is beyond the threshold is dropped.
class DamageTrigger {
public:
    void Reset() { _accumDamage = 0; }

    bool Add(double healthLost, double threshold) {
        if (healthLost <= 0 || threshold <= 0) return false;
        _accumDamage += healthLost;
        if (_accumDamage < threshold) return false;
        Reset();
        return true;
    }

private:
    double _accumDamage = 0;
};

}  // namespace game
