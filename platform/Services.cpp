#include "platform/Services.h"

namespace pf {

std::unique_ptr<Services> MakeRecordingServices(Engine&) { return std::make_unique<Services>(); }

}  // namespace pf
