#pragma once
// The SDL window front end (built with TAPBREAK_WINDOW).
#include "app/driver/CommandLine.h"

namespace tb {

// Runs the game in a window as the options say (a script, --frames/--screenshot, or play
// until the player leaves) and returns the exit status (0, 1 or 2 as in Driver.h).
int RunWindow(const Options& options);

}  // namespace tb
