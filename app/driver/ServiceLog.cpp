/*
 * Forwards to the engine's services, which keep the log themselves.
 */
#include "app/driver/ServiceLog.h"

#include "platform/Services.h"

namespace tb {

std::vector<std::string> TakeServiceCalls(pf::Engine& engine) {
  return engine.services().TakeServiceLog();
}

}  // namespace tb
