#pragma once
// SIGTERM as a request to stop the headless program: the script stops between two frames, or
// while it waits for its next line, the store is saved, and the program exits with
// kTerminatedStatus. (The window gets SIGTERM from SDL as a closed window.)
#include <csignal>

namespace tb {

inline constexpr int kTerminatedStatus = 128 + SIGTERM;  // as a shell reports the signal

// Installs the handler, without SA_RESTART, so that a blocked read of the script returns.
void CatchTermination();
bool TerminationRequested();

}  // namespace tb
