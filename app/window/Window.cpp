#include "app/window/Window.h"

#include <iostream>

namespace tb {

// Stand-in until the SDL front end is written.
int RunWindow(const Options&) {
  std::cerr << "error: the window is not built yet; use --headless\n";
  return 2;
}

}  // namespace tb
