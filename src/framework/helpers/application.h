// The application as a whole: quitting, its version, its pages on the web, and a stopwatch for a developer's
// experiments.
#pragma once

#include "engine/async/task.h"

namespace framework::Utils {

void ExitGame();
/// Version 1.2.3 is 123. Throws when the version holds anything but digits and dots.
int GetGameVersion();

// These open the links of the settings' section "links".
void GoToStore();
void GoToDiscord();

/// Unlike the engine's clocks, this one also runs within a frame.
void StartTimer();
/// In whole milliseconds.
float StopTimer();

// Memory is freed as it is dropped, so both of these are complete at once.
engine::Task<> CleanUpMemory();
engine::Task<> GCIncremental();

}  // namespace framework::Utils
