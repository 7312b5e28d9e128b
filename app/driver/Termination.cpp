#include "app/driver/Termination.h"

namespace tb {

namespace {

volatile std::sig_atomic_t terminationRequested = 0;

extern "C" void OnTermination(int) { terminationRequested = 1; }

}  // namespace

void CatchTermination() {
  struct sigaction action {};
  action.sa_handler = OnTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested != 0; }

}  // namespace tb
