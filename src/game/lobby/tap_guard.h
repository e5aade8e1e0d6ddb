// Keeps a second tap that follows a purchase too closely from buying again: a double tap buys once.
#pragma once

#include "engine/async/time.h"

namespace game {

class TapGuard {
public:
    static constexpr double kSeconds = 0.25;

    /// False while the last purchase is that recent.
    bool IsReady() const { return engine::Time::Now(engine::Clock::Real) - _last >= kSeconds; }
    void Used() { _last = engine::Time::Now(engine::Clock::Real); }

private:
    double _last = -kSeconds;
};

}  // namespace game
