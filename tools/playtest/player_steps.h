// What the steps that reach into the game have in common.
#pragma once

#include "base/enum.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {

/// How long such a step waits, in the game's time.
inline constexpr double kPatienceSeconds = 10;

/// Launches the game if need be, and runs it until the start-up has loaded the save.
void AwaitPlayer(Driver& driver);

template <base::NamedEnum E>
E Named(const std::string& name) {
    if (const std::optional<E> value = base::ParseEnum<E>(name)) return *value;
    throw Failure(name + " is no " + std::string(EnumTableOf(E{}).TypeName()));
}

}  // namespace playtest
