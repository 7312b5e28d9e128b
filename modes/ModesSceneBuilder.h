#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the challenge and gold-bar modes' objects to the play scene "Main", after the play
// screen's (its gauges are linked by name): the challenge component with the message box,
// the stage line and the start and clear panels, then the gold-bar manager, and the gold-bar
// mode's component on the play screen's mode object.
void BuildModesScene(pf::Scene& scene);

}  // namespace tb
