// tapbreak: the game in a window, or a script played headless (tapbreak --help).
#include <iostream>

#include "app/driver/CommandLine.h"
#include "app/driver/Program.h"
#include "app/driver/Termination.h"
#ifdef TAPBREAK_WINDOW
#include "app/window/Window.h"
#endif

int main(int argc, char** argv) {
  tb::CommandLine cl = tb::CommandLine::Parse(argc, argv);
  // Help is answered first, so it wins if an error was recorded too.
  if (cl.help) {
    std::cout << tb::CommandLine::Usage();
    return 0;
  }
  if (!cl.error.empty()) {
    std::cerr << "error: " << cl.error << " (see tapbreak --help)\n";
    return 2;
  }
  if (cl.options.headless) {
    // Must come before the input is read: a waiting TerminableInput polls the pipe made here, and
    // without it a signal arriving just before the wait would not wake it.
    tb::CatchTermination();
    tb::TerminableInput in(0);
    return tb::RunHeadless(cl.options, in, std::cout, std::cerr);
  }
#ifdef TAPBREAK_WINDOW
  return tb::RunWindow(cl.options);
#else
  std::cerr << "error: this build has no window; use --headless\n";
  return 2;
#endif
}
