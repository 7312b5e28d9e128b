#include "app/driver/ServiceLog.h"

namespace tb {

// The recording services keep no log yet: nothing has been called.
std::vector<std::string> TakeServiceCalls(pf::Engine&) { return {}; }

}  // namespace tb
