#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the challenge and gold-bar modes' objects to the play scene "Main": so far the
// challenge component with the message box.
void BuildModesScene(pf::Scene& scene);

}  // namespace tb
