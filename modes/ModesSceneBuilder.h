#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the challenge and gold-bar modes' objects to the play scene "Main", after the play
// screen's (its gauges, HP bar, backgrounds and broken-part anchors are linked by name): the
// challenge component with its button, clock bar, stage line, start, clear and fail panels and
// the message box, then the gold-bar manager, and the gold-bar mode's component on the play
// screen's mode object.
void BuildModesScene(pf::Scene& scene);

}  // namespace tb
