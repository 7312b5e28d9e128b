#pragma once
// The phone-service calls the recording fakes logged, for the driver's `services` query.
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace tb {

// Every call since the last take, in order, as "Service.operation arguments"; empties the log.
std::vector<std::string> TakeServiceCalls(pf::Engine& engine);

}  // namespace tb
